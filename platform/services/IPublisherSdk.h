#pragma once
// The publisher's SDK as the game sees it: ads, cohorts, purchases, analytics, consent and
// part of the localisation. It exists only on phones; the desktop and the tests run
// SimulatedPublisherSdk behind this interface, and nothing above platform/services knows which
// implementation answers (PublisherSdk::Get()).
//
// Rules every implementation keeps:
//  - Every call and every callback runs on the main thread: a callback runs either inside the
//    call ("immediate") or later from the frame loop ("deferred").
//  - Each completion (ShowInterstitial, ShowRewarded, StartGameGate, Purchase,
//    RestorePurchases) runs exactly once. A deferred completion whose owner (its
//    SdkCallback's LivenessToken) is gone when it arrives is dropped, never run.
//  - The init event fires once. A handler added after it has fired runs at once, inside
//    OnInitFinished; handlers are let go of once they have run, and a handler may unsubscribe
//    itself or others while the event is being dispatched.
//
// Sections: 1 start-up, 2 cohorts, 3 banner, 4 interstitials, 5 rewarded videos,
// 6 game events, 7 purchases and consent, 8 localisation, 9 developer switches.
#include "platform/services/IPurchaseDelegate.h"
#include "platform/services/LivenessToken.h"
#include "platform/services/RestoreResult.h"
#include "platform/services/SdkCallback.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace services {

class IPublisherSdk {
public:
    // Names a subscription for Unsubscribe; 0 is never a subscription.
    using SubId = std::uint64_t;

    virtual ~IPublisherSdk() = default;

    // 1. Start-up. The handler runs once when the SDK is ready, at once when it is ready
    // already (then the answer is 0: nothing stays subscribed).
    virtual SubId OnInitFinished(SdkCallback<> handler) = 0;
    // Removes an init, rewarded-loaded or language subscription; unknown ids are ignored.
    virtual void Unsubscribe(SubId id) = 0;
    virtual bool IsInitialized() = 0;
    // True while the no-ads purchase is owned.
    virtual bool IsPremium() = 0;

    // 2. Cohorts. The player's A/B cohort (may be empty or a name the game does not know),
    // the names a developer may force, the index of the current one in that list (-1 when
    // it is not in it), and forcing one.
    virtual std::string PlayerCohort() = 0;
    virtual std::vector<std::string> CohortNames() = 0;
    virtual int CurrentCohortIndex() = 0;
    virtual void SetPlayerCohort(const std::string& name) = 0;

    // 3. Banner. onDisplayed gets the banner's height once it is on screen; a banner is
    // never displayed while premium.
    virtual void ShowBanner(SdkCallback<float> onDisplayed) = 0;
    virtual void HideBanner() = 0;

    // 4. Interstitials. Display conditions in this order: seconds before the first
    // interstitial, seconds between two, games between two, seconds after a rewarded video.
    // ShowInterstitial's completion runs once when the SDK is done, whether or not its pacing
    // let an ad appear; ignoreConditions shows regardless of the pacing.
    virtual void SetInterstitialConditions(int firstDelaySeconds, int betweenSeconds, int maxGamesBetween,
                                           int afterRewardedSeconds) = 0;
    virtual bool IsInterstitialAvailable() = 0;
    virtual void ShowInterstitial(SdkCallback<> onDone, bool ignoreConditions, std::string_view placement) = 0;

    // 5. Rewarded videos. The completion runs once: true when the reward was earned, false
    // otherwise (closed early, failed, or no video available; callers may ask without
    // checking availability first).
    virtual bool IsRewardedAvailable() = 0;
    virtual void ShowRewarded(SdkCallback<bool> onDone, std::string_view placement) = 0;
    virtual SubId OnRewardedLoaded(SdkCallback<bool> handler) = 0;

    // 6. Game events. The start-game gate runs `start` exactly once, now or after an ad.
    virtual void StartGameGate(SdkCallback<> start) = 0;
    virtual void GameStarted(const std::string& levelText) = 0;
    virtual void GameFinished(bool complete, int score, const std::string& levelText) = 0;
    virtual void CustomEvent(const std::string& name) = 0;

    // 7. Purchases and consent. After Purchase the delegate gets exactly one of
    // OnPurchaseComplete(productId) and OnPurchaseFailure(productId, reason, transactionId),
    // and only while `delegateOwner` lives (a delegate that is no engine object passes no
    // owner and must outlive the answer). LocalizedPrice may be empty. The consent screen has
    // no close callback.
    virtual void Purchase(const std::string& productId, IPurchaseDelegate* delegate, LivenessToken delegateOwner) = 0;
    virtual void RestorePurchases(SdkCallback<RestoreResult> onDone) = 0;
    virtual std::string LocalizedPrice(const std::string& productId) = 0;
    virtual void ShowConsentSettings() = 0;

    // 8. Localisation: the text of a key in the current language (the key itself when there
    // is none), the language codes, forcing one, and a notice after the language changed.
    virtual std::string Translate(std::string_view key) = 0;
    virtual std::vector<std::string> LanguageCodes() = 0;
    virtual void ForceLanguage(const std::string& code) = 0;
    virtual SubId OnLanguageChanged(SdkCallback<> handler) = 0;

    // 9. Developer switches: the SDK's own log and its frame-rate overlay.
    virtual void SetLogging(bool on) = 0;
    virtual bool Logging() = 0;
    virtual void ShowFpsOverlay(bool on) = 0;
};

}  // namespace services
