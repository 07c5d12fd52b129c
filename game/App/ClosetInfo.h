#pragma once
// The toys closet's progress, on its own single entity that also carries the ToyInfo list.
#include <boost/describe/class.hpp>

#include <cstdint>

namespace Brodix {

struct ClosetInfo {
    std::int32_t openedToysCount = 0;
    std::int32_t lastPlayedToy = 0;
    // Identity number of the toy played last.
    std::int32_t lastPlayedToyHashcode = 0;
};
BOOST_DESCRIBE_STRUCT(ClosetInfo, (), (openedToysCount, lastPlayedToy, lastPlayedToyHashcode))

}  // namespace Brodix
