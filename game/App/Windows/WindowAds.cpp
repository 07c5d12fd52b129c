/*
 * Forwards ad requests to hooks set from outside and supplies a fixed answer when a hook is empty,
 * so callers get a completion either way.
 */
#include "game/App/Windows/WindowAds.h"

#include "platform/base/Log.h"

#include <boost/describe/enum_to_string.hpp>

namespace Brodix {

void WindowAds::InterstitialShow(services::SdkCallback<> onComplete, AdPlacement placement, bool showCondition) {
    if (interstitialShow) {
        interstitialShow(std::move(onComplete), placement, showCondition);
        return;
    }
    // `showCondition` matters only to the hook; here the completion runs regardless.
    onComplete.Run();
}

void WindowAds::RewardedShow(services::SdkCallback<bool> onComplete, AdPlacement placement) {
    if (rewardedShow) {
        rewardedShow(std::move(onComplete), placement);
        return;
    }
    engine::Log::Error("rewarded video {0} asked without the SDK wrapper: not rewarded",
                       boost::describe::enum_to_string(placement, "?"));
    // The caller still needs its answer: a window waiting on it would otherwise keep its press
    // guard taken.
    onComplete.Run(false);
}

// The emptiness test comes first because calling an empty std::function throws.
bool WindowAds::IsBannerShown() { return bannerShown && bannerShown(); }

void WindowAds::Reset() {
    interstitialShow = nullptr;
    rewardedShow = nullptr;
    bannerShown = nullptr;
}

}  // namespace Brodix
