#pragma once
// The calls the SDK wrapper makes into parts of the game that are not built yet: the screen
// flow's start, the toys closet's refresh, the full-screen fader, the levels controller's
// bonus sequence and the shop's hint items. Each of those classes fills its entry when it is
// created (with itself as the owner, so a destroyed one is never called) and the wrapper calls
// it only while it is set; an unset entry is skipped (the tip items then read as none).
//   BrodixHalcyraLinks::initWindows = {this, [this] { Init(); }};
#include "game/App/LevelType.h"
#include "platform/services/SdkCallback.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Brodix {

class BrodixHalcyraLinks {
public:
    // BrodixWindows.Init: shows the first screen once the cohort is applied.
    static inline services::SdkCallback<> initWindows;
    // ToysCloset.UpdateState, when a toys closet exists.
    static inline services::SdkCallback<> updateToysCloset;
    // The fader (MainFaider): opaque at once, and a one-second fade out.
    static inline services::SdkCallback<> showFaderNow;
    static inline services::SdkCallback<> hideFader;
    // BrodixLevelsController.SetBonusSequence: the ordered bonus level types to pick from.
    static inline services::SdkCallback<const std::vector<LevelType>&> setBonusSequence;
    // The `id` of every hint item of the shop (BrodixSkinViewConfigs.tipItems), in list order.
    static inline std::function<std::vector<std::int64_t>()> tipItemIds;

    static void Reset();
};

}  // namespace Brodix
