#pragma once
// Stored analytics counters; each is the integer preference named after the value.
#include <boost/describe/enum.hpp>

namespace Brodix {

enum class CountersType { level_count = 0, continue_count = 1 };
BOOST_DESCRIBE_ENUM(CountersType, level_count, continue_count)

}  // namespace Brodix
