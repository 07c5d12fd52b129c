/*
 * Scans the configs in order; the returned pointer aims into that vector, so changing the vector
 * can invalidate it.
 */
#include "game/App/Levels/LevelsConfig.h"

namespace Brodix {

const LevelConfig* LevelsConfig::GetLevelTypeConfig(LevelType type) const {
    for (const LevelConfig& c : configs)
        if (c.type == type) return &c;
    return nullptr;
}

}  // namespace Brodix
