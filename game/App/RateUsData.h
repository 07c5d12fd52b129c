#pragma once
// How many times the rate-us prompt was shown (-1: never again); on its own single entity.
#include <boost/describe/class.hpp>

#include <cstdint>

namespace Brodix {

struct RateUsData {
    std::int32_t showTimes = 0;
};
BOOST_DESCRIBE_STRUCT(RateUsData, (), (showTimes))

}  // namespace Brodix
