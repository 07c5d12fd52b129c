#pragma once
// The publisher SDK of the desktop and the tests: every operation of IPublisherSdk answered
// from SimulatedSdkSettings, with a control surface that tests script and a call log of every
// call (SdkCallLog).
//
// Completions (interstitial, rewarded, start-game gate, purchase, restore, banner displayed)
// arrive as the completion mode says: inside the call, in the frame loop of the next frame, or
// only when CompleteNext() is called. A deferred completion is dropped, never run, when its
// owner is gone by the time it arrives (logged, and recorded as "CompletionDropped"). With an
// ad presenter (the desktop overlay) a shown ad completes when the player closes it instead,
// and the game is paused while it is on screen.
//
// Frame-loop work (the init delay, next-frame completions) runs in the engine's hook after
// LateUpdate once AttachTo() was called; tests may call Tick() themselves instead.
//
// Index: construction and settings; frame loop; control surface; IPublisherSdk.
#include "platform/engine/Scene/Event.h"
#include "platform/services/IAdPresenter.h"
#include "platform/services/IPublisherSdk.h"
#include "platform/services/InterstitialPacing.h"
#include "platform/services/SdkCallLog.h"
#include "platform/services/SimulatedSdkSettings.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace services {

class SimulatedPublisherSdk : public IPublisherSdk {
public:
    explicit SimulatedPublisherSdk(SimulatedSdkSettings settings = {});
    ~SimulatedPublisherSdk() override;
    SimulatedPublisherSdk(const SimulatedPublisherSdk&) = delete;
    SimulatedPublisherSdk& operator=(const SimulatedPublisherSdk&) = delete;

    const SimulatedSdkSettings& settings() const { return settings_; }

    // Frame loop. The engine must outlive the attachment (or the SDK detach first).
    void AttachTo(engine::Engine& engine);
    void Detach();
    // Finishes the init once the delay has passed and delivers the completions that are due.
    void Tick();

    // --- Control surface (not part of the game's interface) ---
    void FinishInit();
    void SetPremium(bool premium);
    void SetCohort(const std::string& name) { settings_.cohort = name; }
    void SetCohortList(std::vector<std::string> names) { settings_.cohorts = std::move(names); }
    void SetInterstitialAvailable(bool available) { settings_.interstitialAvailable = available; }
    void SetPacing(bool on) { settings_.pacing = on; }
    // The outcome of every rewarded video after the queued ones.
    void SetRewardedOutcome(RewardedOutcome outcome);
    // Outcomes used one per request, before the standing one.
    void QueueRewardedOutcome(RewardedOutcome outcome);
    void SetCompletionMode(CompletionMode mode) { settings_.completionMode = mode; }
    CompletionMode completionMode() const { return settings_.completionMode; }
    void SetPurchaseOutcome(PurchaseOutcome outcome) { settings_.purchaseOutcome = outcome; }
    void SetRestoreResult(RestoreResult result) { settings_.restoreResult = result; }
    void SetLocalizedPrice(const std::string& productId, const std::string& text);
    void SetTranslation(const std::string& language, const std::string& key, const std::string& text);

    // Completions waiting (manual or next-frame ones not yet due).
    int PendingCount() const { return static_cast<int>(pending_.size()); }
    // Delivers (or drops, when its owner is gone) the oldest waiting completion; false when
    // none waits.
    bool CompleteNext();
    void CompleteAll();

    // The desktop overlay; null: ads complete without being drawn. Not owned; it must outlive
    // its installation.
    void SetAdPresenter(IAdPresenter* presenter);
    // Pauses (true) and resumes (false) the game around a presented ad. By default the
    // engine's time scale is set to 0 and put back afterwards.
    void SetPauseHandler(std::function<void(bool paused)> handler) { pauseHandler_ = std::move(handler); }

    SdkCallLog& callLog() { return log_; }
    const SdkCallLog& callLog() const { return log_; }
    const InterstitialPacing& pacing() const { return pacing_; }
    bool bannerShown() const { return bannerShown_; }
    bool fpsOverlay() const { return settings_.fpsOverlay; }
    const std::string& language() const { return settings_.language; }
    int consentScreensOpened() const { return consentOpened_; }
    int adsOnScreen() const { return adsOnScreen_; }

    // --- IPublisherSdk ---
    SubId OnInitFinished(SdkCallback<> handler) override;
    void Unsubscribe(SubId id) override;
    bool IsInitialized() override;
    bool IsPremium() override;

    std::string PlayerCohort() override;
    std::vector<std::string> CohortNames() override;
    int CurrentCohortIndex() override;
    void SetPlayerCohort(const std::string& name) override;

    void ShowBanner(SdkCallback<float> onDisplayed) override;
    void HideBanner() override;

    void SetInterstitialConditions(int firstDelaySeconds, int betweenSeconds, int maxGamesBetween,
                                   int afterRewardedSeconds) override;
    bool IsInterstitialAvailable() override;
    void ShowInterstitial(SdkCallback<> onDone, bool ignoreConditions, std::string_view placement) override;

    bool IsRewardedAvailable() override;
    void ShowRewarded(SdkCallback<bool> onDone, std::string_view placement) override;
    SubId OnRewardedLoaded(SdkCallback<bool> handler) override;

    void StartGameGate(SdkCallback<> start) override;
    void GameStarted(const std::string& levelText) override;
    void GameFinished(bool complete, int score, const std::string& levelText) override;
    void CustomEvent(const std::string& name) override;

    void Purchase(const std::string& productId, IPurchaseDelegate* delegate, LivenessToken delegateOwner) override;
    void RestorePurchases(SdkCallback<RestoreResult> onDone) override;
    std::string LocalizedPrice(const std::string& productId) override;
    void ShowConsentSettings() override;

    std::string Translate(std::string_view key) override;
    std::vector<std::string> LanguageCodes() override;
    void ForceLanguage(const std::string& code) override;
    SubId OnLanguageChanged(SdkCallback<> handler) override;

    void SetLogging(bool on) override;
    bool Logging() override;
    void ShowFpsOverlay(bool on) override;

private:
    struct Pending {
        LivenessToken owner;
        std::function<void()> run;
        std::string what;  // for the log: "ShowRewarded core_hint_rv"
        int dueFrame;      // -1: waits for CompleteNext
    };
    template <class... Args>
    struct Subscription {
        SubId id;
        SdkCallback<Args...> handler;
    };

    void Record(std::string operation, std::string name = {}, std::vector<std::string> arguments = {});
    // Runs `run` now or later as the completion mode says, while `owner` lives.
    void Deliver(LivenessToken owner, std::function<void()> run, std::string what);
    void RunOrDrop(Pending& p);
    // Shows an ad through the presenter (pausing the game meanwhile) and calls `closed`.
    void Present(AdKind kind, const std::string& placement, std::function<void(bool watchedToEnd)> closed);
    bool presenterBusy() const;
    RewardedOutcome NextRewardedOutcome(bool take);
    void NotifyRewardedLoaded();
    void UpdateBannerView();
    double Now() const;
    SubId NextId() { return ++lastId_; }

    SimulatedSdkSettings settings_;
    SdkCallLog log_;
    InterstitialPacing pacing_;
    std::deque<RewardedOutcome> rewardedQueue_;
    std::deque<Pending> pending_;

    bool initialized_ = false;
    std::vector<Subscription<>> initHandlers_;
    std::vector<SubId> removedWhileFiring_;
    bool firingInit_ = false;
    std::vector<Subscription<bool>> rewardedLoaded_;
    std::vector<Subscription<>> languageChanged_;
    SubId lastId_ = 0;

    engine::Engine* engine_ = nullptr;
    engine::EventHandle tickHandle_;
    double attachTime_ = 0;

    IAdPresenter* presenter_ = nullptr;
    std::function<void(bool)> pauseHandler_;
    float scaleBeforePause_ = 1.0f;
    int adsOnScreen_ = 0;
    bool bannerShown_ = false;
    int consentOpened_ = 0;
    int transactions_ = 0;
    // Read by the presenter's close callback: the SDK may be gone before the ad is closed.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
