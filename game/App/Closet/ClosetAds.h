#pragma once
// How the closet reaches the SDK wrapper (BrodixHalcyraManager), which lives above this module:
// the game's registration sets `rewardedShow` to the wrapper's RewardedShow. Completions keep
// the wrapper's contract: each runs at most once, and one bound to an owner ({this, ...}) is
// dropped once the owner is gone. Without the hook a rewarded video is logged and not earned.
#include "game/App/AdPlacement.h"
#include "platform/base/Log.h"
#include "platform/services/SdkCallback.h"

#include <functional>
#include <utility>

namespace Brodix {

class ClosetAds {
public:
    using RewardedHook = std::function<void(services::SdkCallback<bool>, AdPlacement)>;

    inline static RewardedHook rewardedShow;

    static void RewardedShow(services::SdkCallback<bool> onComplete, AdPlacement placement) {
        if (rewardedShow) {
            rewardedShow(std::move(onComplete), placement);
            return;
        }
        engine::Log::Error("closet: no rewarded video available (no SDK wrapper)");
        onComplete.Run(false);
    }
};

}  // namespace Brodix
