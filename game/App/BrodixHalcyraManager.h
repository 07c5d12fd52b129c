#pragma once
// The game's single front to the publisher SDK for everything that earns money. One scene
// component in the main scene; every button, window and timer that wants an ad calls it with
// an AdPlacement, and it decides whether the SDK is asked at all.
//
// Start-up: at creation it publishes itself as instance(), keeps GameConfig's hole size and
// magnet distance, and shows the fader. Before its first frame it subscribes to the SDK's init
// event; when the SDK is ready it takes the banner flag from the premium state, applies the
// player's cohort (OnCohortChanged), raises onCohortSet, starts the screen flow, refreshes the
// toys closet and fades in.
//
// Ads: they switch on once per run (ActivateAds), when a level whose index is at least
// GameConfig.showAdsAfterLevel has been set up (OnLevelSetUp) and the cohort is applied: the
// SDK then gets the cohort's pacing values and the banner is requested (never while the
// player owns no-ads). Every completion handed to InterstitialShow or RewardedShow runs
// exactly once: at once, inside the call, when the SDK is not asked (ignore-ads, ads not yet
// active, no interstitial available, a false show condition), else when the SDK answers. A
// caller that can be destroyed before the answer passes itself as the completion's owner
// ({this, [this] {...}}); the answer is then dropped once it is gone. A missing completion is
// allowed and simply not run.
//
// Cohorts (BrodixHalcyraManagerCohorts.cpp): the baseline and the appliers that overwrite
// GameConfig, the bonus sequence, the pacing values and the active levels view.
// Purchases (BrodixHalcyraManagerPurchases.cpp): hint packs by shop item index, the SDK's
// purchase delegate, restore. A hint pack bought is saved with the world at once.
//
// Parts of the game the wrapper calls that are not built yet are reached through
// BrodixHalcyraLinks.
#include "game/App/AdPlacement.h"
#include "game/App/LevelType.h"
#include "platform/engine/Scene/Event.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/Routine.h"
#include "platform/services/IPublisherSdk.h"
#include "platform/services/IPurchaseDelegate.h"
#include "platform/services/SdkCallback.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <optional>
#include <string>
#include <vector>

namespace Brodix {

class GameConfig;

class BrodixHalcyraManager : public KestruneTools::ComponentHasInstance<BrodixHalcyraManager>,
                             public services::IPurchaseDelegate {
public:
    // The four interstitial pacing values, handed to the SDK in this order.
    class AdSettings {
    public:
        AdSettings() = default;
        AdSettings(int firstDelay, int between, int maxGames, int afterRewarded)
            : delayInSecondsBeforeFirstInterstitialAd(firstDelay),
              delayInSecondsBetweenInterstitialAds(between),
              maxGamesBetweenInterstitialAds(maxGames),
              delayInSecondsBetweenRewardedVideoAndInterstitial(afterRewarded) {}

        int delayInSecondsBeforeFirstInterstitialAd = 30;
        int delayInSecondsBetweenInterstitialAds = 30;
        int maxGamesBetweenInterstitialAds = 30;
        int delayInSecondsBetweenRewardedVideoAndInterstitial = -1;

        friend bool operator==(const AdSettings&, const AdSettings&) = default;
    };

    BrodixHalcyraManager();

    // --- Set in the scene ---
    // The regular and the easier levels view (BrodixLevelsView once it exists): the cohort
    // activates exactly one of their objects.
    engine::Ref<engine::Component> _regularLevels;
    engine::Ref<engine::Component> _easierLevels;

    // --- State others read ---
    float _startHoleSizeMult = 1.0f;  // GameConfig.holeSizeMult at creation
    float _startholeMagnet = 1.0f;    // GameConfig.holeMagnetDistance at creation
    std::optional<AdSettings> _adSettings;  // none until a cohort is applied
    bool IsBannerShown = false;  // the win window leaves room for a banner while set
    bool AdsActive = false;      // ads switched on for this run; never switched off
    bool _cohortSet = false;
    const std::string bundleid;  // "comkestrunelabbrodix_", the product-id prefix

    // --- Events ---
    engine::Event<> RewardedVideoStarted;  // just before a rewarded request reaches the SDK
    engine::Event<> onCohortSet;           // once, when the cohort is first applied
    engine::Event<bool, int> onPurchaseSuccess;  // (success, item index) of the purchase in progress
    engine::Event<> onPurchaseClicked;           // kept for purchase views; nothing raises it

    // --- Start-up and ads ---
    void TryActivateAds();
    void ActivateAds();
    void BannerShow(services::SdkCallback<float> onDisplayed);
    void BannerHide();
    void InterstitialShow(services::SdkCallback<> onComplete, AdPlacement adPlacement, bool showCondition);
    void InterstitialShow(services::SdkCallback<> onComplete, AdPlacement adPlacement);
    // Only when GameConfig.showMidLevelInterstitials is on; otherwise nothing runs.
    void InterstitialShow_MidLevel(services::SdkCallback<> onComplete);
    // A false condition grants the reward at once, without a video.
    void RewardedShow(services::SdkCallback<bool> onComplete, AdPlacement adPlacement, bool showCondition);
    void RewardedShow(services::SdkCallback<bool> onComplete, AdPlacement adPlacement);
    bool IsRevardedAvailable();
    void SubscribeOnCohortSet(services::SdkCallback<> action);
    void SubscribeRewardedVideoStarted(services::SdkCallback<> action);
    services::IPublisherSdk::SubId SubscribeOnRewardedVideoLoaded(services::SdkCallback<bool> handler);
    services::IPublisherSdk::SubId SubscribeOnInitFinishedEvent(services::SdkCallback<> handler);

    // What each level's GameManager does before its first frame: from
    // GameConfig.showAdsAfterLevel on, the level waits for the SDK's init event and then
    // switches ads on. `level` owns the subscription, so a level replaced before the SDK is
    // ready leaves nothing behind.
    static void OnLevelSetUp(engine::Component& level, int locationIndex);

    // --- Cohorts ---
    // Reads the cohort from the SDK, applies it (SetABTest6), sets _cohortSet and logs
    // "Player cohort is <name>".
    void OnCohortChanged();
    void ABTestResults();
    void SetABTest1(const std::string& cohort);
    void SetABTest2(const std::string& cohort);
    void SetABTest3(const std::string& cohort);
    void SetABTest4(const std::string& cohort);
    void SetABTest5(const std::string& cohort);
    void SetABTest6(const std::string& cohort);

    // --- Purchases ---
    // "comkestrunelabbrodix_<id>" of the shop's hint item at `ind`; empty (logged) when there
    // is no such item.
    std::string GetProductIDByInd(int ind) const;
    std::string GetLocalizedProductPrice(int ind) const;
    // Buys the hint item at `ind`; onSuccess(success, item index) answers once.
    void Purchase(int ind, services::SdkCallback<bool, int> onSuccess);
    // The index of the first hint item whose id equals the product id without the prefix;
    // -1 when none does.
    int GetTipItemIndexByProductId(const std::string& productId) const;
    void RestorePurchases();
    engine::Routine SimulateServerCallbackDelay(std::string productId);

    // services::IPurchaseDelegate. A completion or failure for a product that is not the
    // purchase in progress (none pending, another product, or a second answer for the same
    // purchase) grants nothing and is logged as an error.
    void OnInitializeSuccess() override {}
    void OnInitializeFailure(const std::string& /*reason*/) override {}
    void OnPurchaseComplete(const std::string& productId) override;
    void OnPurchaseFailure(const std::string& productId, const std::string& reason,
                           const std::string& transactionId) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnSdkReady();
    // The baseline's pacing and bonus sequence, and the 20 fields it sets on `config`.
    void ApplyBaseline(GameConfig* config);
    void SetBonusSequence(const std::vector<LevelType>& sequence);
    void SetLevelViewsActive(bool easier);
    // False (logged) when the answer is not the purchase in progress.
    bool TakePendingPurchase(const std::string& productId, const char* answer);
    void AnswerPurchase(bool success, int index);

    services::IPublisherSdk::SubId readySubscription_ = 0;
    std::string pendingProductId_;  // the purchase in progress; empty: none
};

}  // namespace Brodix
