#pragma once
// Whether one bonus kind is served first, and which; on its own single entity.
#include "game/App/LevelType.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Brodix {

struct BonusLevelPriority {
    bool hasPriority = false;
    LevelType levelType = LevelType::Regular;
    std::int32_t priorityIndex = 0;
    std::int32_t currentTypeIndex = 0;
};
BOOST_DESCRIBE_STRUCT(BonusLevelPriority, (), (hasPriority, levelType, priorityIndex, currentTypeIndex))

}  // namespace Brodix
