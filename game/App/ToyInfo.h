#pragma once
// One recorded closet toy (an element of the closet entity's list), looked up by toyHashcode.
#include <boost/describe/class.hpp>

#include <cstdint>

namespace Brodix {

struct ToyInfo {
    bool isLocked = false;
    // Stars of the toy's level; the toy counts as played when above 0.
    std::int32_t starsCount = 0;
    std::int32_t toyHashcode = 0;
};
BOOST_DESCRIBE_STRUCT(ToyInfo, (), (isLocked, starsCount, toyHashcode))

}  // namespace Brodix
