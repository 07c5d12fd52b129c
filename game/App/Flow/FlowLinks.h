#pragma once
// What the screen flow calls in parts of the game that live above it or are built elsewhere:
// the analytics' game-finished event and the restart button's free-restart count and view.
// Each owner fills its entry at registration; an unset entry is skipped.
//   FlowLinks::levelFinished = [](const std::string& level, int stars) { HCAnalyticsManager::LevelFinish(level, stars); };
#include <functional>
#include <string>

namespace Brodix {

class FlowLinks {
public:
    // HCAnalyticsManager.LevelFinish(level text, stars).
    static inline std::function<void(const std::string& levelText, int stars)> levelFinished;

    static void Reset() {
        levelFinished = {};
    }
};

}  // namespace Brodix
