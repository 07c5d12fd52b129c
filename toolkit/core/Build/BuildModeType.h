#pragma once
#include <boost/describe/enum.hpp>

namespace KestruneTools {

// Develop switches developer features on; Release is what players get.
enum class BuildModeType { Develop = 0, Test = 1, Release = 2 };
BOOST_DESCRIBE_ENUM(BuildModeType, Develop, Test, Release)

}  // namespace KestruneTools
