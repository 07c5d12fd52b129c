#pragma once
// The two target platforms of the app.
#include <boost/describe/enum.hpp>

namespace KestruneTools {

enum class TargetPlatform { IOS = 0, Android = 1 };
BOOST_DESCRIBE_ENUM(TargetPlatform, IOS, Android)

}  // namespace KestruneTools
