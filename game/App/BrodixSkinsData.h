#pragma once
// Index of the skin in use within its kind's configured list; on each skin kind's entity.
#include <boost/describe/class.hpp>

#include <cstdint>

namespace Brodix {

struct BrodixSkinsData {
    std::int32_t activeSkinIndex = 0;
};
BOOST_DESCRIBE_STRUCT(BrodixSkinsData, (), (activeSkinIndex))

}  // namespace Brodix
