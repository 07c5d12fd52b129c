#pragma once
// Running number of the bonus level in play (-1 before the first), on the locations entity.
#include <boost/describe/class.hpp>

#include <cstdint>

namespace Brodix {

struct BonusLevelIndexTag {
    std::int32_t levelIndex = 0;
};
BOOST_DESCRIBE_STRUCT(BonusLevelIndexTag, (), (levelIndex))

}  // namespace Brodix
