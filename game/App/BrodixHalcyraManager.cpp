/*
 * Checks ad requests against the game's settings before they reach the SDK, and orders start-up
 * around the SDK and the cohort. OnSdkReady applies the cohort and then releases the waiting
 * onCohortSet handlers. A level far enough along goes from OnLevelSetUp through TryActivateAds and
 * SubscribeOnCohortSet to ActivateAds, so the pacing is handed over only after the cohort step.
 * Interstitials wait for that switch, rewarded videos do not.
 */
#include "game/App/BrodixHalcyraManager.h"

#include "game/App/BrodixHalcyraLinks.h"
#include "game/Sewing/Config/GameConfig.h"
#include "platform/base/Log.h"
#include "platform/services/PublisherSdk.h"

namespace Brodix {

namespace {
services::IPublisherSdk& Sdk() { return services::PublisherSdk::Get(); }
}  // namespace

BrodixHalcyraManager::BrodixHalcyraManager() : bundleid("comkestrunelabbrodix_") {}

// --- Start-up ---

void BrodixHalcyraManager::Awake() {
    ComponentHasInstance::Awake();
    // Taken before the SDK is asked for a cohort, whose appliers overwrite GameConfig, so these
    // two keep the values from before it.
    const GameConfig& config = GameConfig::Current();
    _startHoleSizeMult = config.holeSizeMult;
    _startholeMagnet = config.holeMagnetDistance;
    BrodixHalcyraLinks::showFaderNow.Run();
}

void BrodixHalcyraManager::Start() {
    readySubscription_ = Sdk().OnInitFinished({this, [this] { OnSdkReady(); }});
}

void BrodixHalcyraManager::OnDestroy() {
    if (readySubscription_ != 0) Sdk().Unsubscribe(readySubscription_);
    readySubscription_ = 0;
}

void BrodixHalcyraManager::OnSdkReady() {
    readySubscription_ = 0;  // the event keeps nothing once it has fired
    IsBannerShown = !Sdk().IsPremium();
    // Comes before the handlers are raised: it sets _cohortSet, so a handler that subscribes again
    // runs at once instead of joining the list.
    OnCohortChanged();
    // Raised once: the handlers are let go of before they run.
    if (!onCohortSet.empty()) {
        engine::Event<> handlers = std::move(onCohortSet);
        onCohortSet.Clear();
        handlers.Invoke();
    }
    // The fader lifts last, after the first screen and the closet have been brought up to date
    // behind it.
    BrodixHalcyraLinks::initWindows.Run();
    BrodixHalcyraLinks::updateToysCloset.Run();
    BrodixHalcyraLinks::hideFader.Run();
}

// --- Ads switch-on ---

void BrodixHalcyraManager::OnLevelSetUp(engine::Component& level, int locationIndex) {
    // With showAdsAfterLevel at 5, index 4 stops here and index 5 goes on.
    if (locationIndex < GameConfig::Current().showAdsAfterLevel) return;
    // The level owns this callback, so the wrapper is looked up when it fires instead of being
    // captured; it may be gone by then.
    Sdk().OnInitFinished({&level, [] {
                              if (BrodixHalcyraManager* wrapper = instance()) wrapper->TryActivateAds();
                          }});
}

void BrodixHalcyraManager::TryActivateAds() {
    if (AdsActive) return;
    // Runs ActivateAds inside this call when the cohort is already set, otherwise queues it.
    SubscribeOnCohortSet({this, [this] { ActivateAds(); }});
}

void BrodixHalcyraManager::ActivateAds() {
    // Several levels may ask before the cohort is set; ads switch on once.
    if (AdsActive) return;
    // Set before the SDK calls, so a request arriving during them finds ads already on.
    AdsActive = true;
    if (_adSettings) {
        const AdSettings& s = *_adSettings;
        Sdk().SetInterstitialConditions(s.delayInSecondsBeforeFirstInterstitialAd, s.delayInSecondsBetweenInterstitialAds,
                                        s.maxGamesBetweenInterstitialAds,
                                        s.delayInSecondsBetweenRewardedVideoAndInterstitial);
    } else {
        engine::Log::Error("ads switched on before a cohort set the interstitial pacing; the SDK keeps its own");
    }
    BannerShow({this, [this](float /*height*/) { IsBannerShown = true; }});
}

void BrodixHalcyraManager::BannerShow(services::SdkCallback<float> onDisplayed) {
    // Here and in the premium case onDisplayed is dropped without being run, unlike an
    // interstitial's completion; a caller cannot count on it.
    if (GameConfig::Current().ignoreAds) return;
    // A player who owns no-ads is never asked to load a banner.
    if (Sdk().IsPremium()) return;
    Sdk().ShowBanner(std::move(onDisplayed));
}

void BrodixHalcyraManager::BannerHide() {
    Sdk().HideBanner();
    IsBannerShown = false;
}

void BrodixHalcyraManager::SubscribeOnCohortSet(services::SdkCallback<> action) {
    if (!action) return;
    if (_cohortSet) {
        action.Run();
        return;
    }
    // Captured by value, because the list keeps the action after this parameter is gone.
    onCohortSet.Add([action] { action.Run(); });
}

// --- Interstitials ---

void BrodixHalcyraManager::InterstitialShow(services::SdkCallback<> onComplete, AdPlacement adPlacement,
                                            bool showCondition) {
    if (!showCondition) {
        onComplete.Run();
        return;
    }
    InterstitialShow(std::move(onComplete), adPlacement);
}

void BrodixHalcyraManager::InterstitialShow(services::SdkCallback<> onComplete, AdPlacement adPlacement) {
    if (GameConfig::Current().ignoreAds || !AdsActive) {
        onComplete.Run();
        return;
    }
    services::IPublisherSdk& sdk = Sdk();
    if (!sdk.IsInterstitialAvailable()) {
        onComplete.Run();
        return;
    }
    sdk.ShowInterstitial(std::move(onComplete), false, AdPlacementName(adPlacement));
}

// With the setting off the completion is dropped, so the level's progress must not hang on it.
// With it on, the usual gates apply and the completion runs even if no ad is shown.
void BrodixHalcyraManager::InterstitialShow_MidLevel(services::SdkCallback<> onComplete) {
    if (!GameConfig::Current().showMidLevelInterstitials) return;
    InterstitialShow(std::move(onComplete), AdPlacement::NONE);
}

// --- Rewarded videos ---

void BrodixHalcyraManager::RewardedShow(services::SdkCallback<bool> onComplete, AdPlacement adPlacement,
                                        bool showCondition) {
    if (!showCondition) {
        onComplete.Run(true);
        return;
    }
    RewardedShow(std::move(onComplete), adPlacement);
}

void BrodixHalcyraManager::RewardedShow(services::SdkCallback<bool> onComplete, AdPlacement adPlacement) {
    // Grants the reward and leaves before RewardedVideoStarted, so listeners are not told of a
    // video that never begins.
    if (GameConfig::Current().ignoreAds) {
        onComplete.Run(true);
        return;
    }
    if (!RewardedVideoStarted.empty()) RewardedVideoStarted.Invoke();
    // Neither AdsActive nor availability gates a rewarded video: the SDK answers an
    // unavailable one through the completion.
    Sdk().ShowRewarded(std::move(onComplete), AdPlacementName(adPlacement));
}

bool BrodixHalcyraManager::IsRevardedAvailable() {
    // Ignored ads read as available because RewardedShow then grants the reward at once.
    return GameConfig::Current().ignoreAds || Sdk().IsRewardedAvailable();
}

void BrodixHalcyraManager::SubscribeRewardedVideoStarted(services::SdkCallback<> action) {
    if (!action) return;
    RewardedVideoStarted.Add([action] { action.Run(); });
}

// The id goes to the caller and is not kept here, so OnDestroy does not release it; ending the
// subscription is up to the caller.
services::IPublisherSdk::SubId BrodixHalcyraManager::SubscribeOnRewardedVideoLoaded(
    services::SdkCallback<bool> handler) {
    return Sdk().OnRewardedLoaded(std::move(handler));
}

services::IPublisherSdk::SubId BrodixHalcyraManager::SubscribeOnInitFinishedEvent(services::SdkCallback<> handler) {
    return Sdk().OnInitFinished(std::move(handler));
}

}  // namespace Brodix
