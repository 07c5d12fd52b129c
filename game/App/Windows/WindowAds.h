#pragma once
// How the game's windows reach the SDK wrapper (BrodixHalcyraManager), which lives above this
// module: the game's registration sets the three hooks to the wrapper's InterstitialShow,
// RewardedShow and IsBannerShown. Completions keep the wrapper's contract: each runs at most
// once, and one bound to an owner ({this, [this] {...}}) is dropped once the owner is gone.
//
// Without hooks (or without a wrapper behind them) an interstitial completes at once, a
// rewarded video is logged and answered "not rewarded", and no banner is shown.
#include "game/App/AdPlacement.h"
#include "platform/services/SdkCallback.h"

#include <functional>

namespace Brodix {

class WindowAds {
public:
    using InterstitialHook = std::function<void(services::SdkCallback<>, AdPlacement, bool)>;
    using RewardedHook = std::function<void(services::SdkCallback<bool>, AdPlacement)>;

    inline static InterstitialHook interstitialShow;
    inline static RewardedHook rewardedShow;
    inline static std::function<bool()> bannerShown;

    static void InterstitialShow(services::SdkCallback<> onComplete, AdPlacement placement, bool showCondition = true);
    static void RewardedShow(services::SdkCallback<bool> onComplete, AdPlacement placement);
    static bool IsBannerShown();
    static void Reset();
};

}  // namespace Brodix
