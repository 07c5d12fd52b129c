/*
 * Answers each SDK request from the settings, notes it in the call log, and hands its completion
 * back along one of two routes. A shown ad with a presenter installed goes through Present, which
 * pauses the game and calls back when the ad closes. Everything else with a completion goes
 * through Deliver, which runs it at once or queues it in pending_ for Tick or CompleteNext.
 * Results are mostly fixed when the request is made, so changing a setting later leaves waiting
 * completions as they were. FinishInit opens the gate for ads: until it has run, interstitials and
 * rewarded videos count as unavailable.
 */
#include "platform/services/SimulatedPublisherSdk.h"

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time/Time.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace services {

namespace {
// Works only for enums described with BOOST_DESCRIBE_ENUM; a value that matches no enumerator
// gives "?".
template <class E>
std::string Name(E value) {
    return boost::describe::enum_to_string(value, "?");
}
std::string Flag(const char* key, bool value) { return fmt::format("{}={}", key, value ? "true" : "false"); }

template <class List>
void EraseId(List& list, IPublisherSdk::SubId id) {
    // Ids come from one counter shared by all the lists, so an id matches at most one
    // subscription, and erasing an unknown id does nothing.
    std::erase_if(list, [id](const auto& s) { return s.id == id; });
}
template <class List>
void EraseDead(List& list) {
    // Run before a list grows and before its handlers are notified, so subscriptions whose owners
    // are gone do not pile up.
    std::erase_if(list, [](const auto& s) { return !s.handler.ownerAlive(); });
}
}  // namespace

SimulatedPublisherSdk::SimulatedPublisherSdk(SimulatedSdkSettings settings) : settings_(std::move(settings)) {
    // Reads settings_, because the parameter has been moved from by now. The queue is a working
    // copy: requests use it up while settings_.rewardedQueue stays as configured.
    for (RewardedOutcome o : settings_.rewardedQueue) rewardedQueue_.push_back(o);
    bannerShown_ = false;
}

// The flag is cleared first, so a presenter that closes its ad while this destructor is still
// running finds it false and touches nothing here.
SimulatedPublisherSdk::~SimulatedPublisherSdk() {
    *alive_ = false;
    Detach();
    // The close callback will no longer resume the game, so a handler that was told to pause is
    // told to resume here.
    if (adsOnScreen_ > 0 && pauseHandler_) pauseHandler_(false);
}

// --- Frame loop ---

void SimulatedPublisherSdk::AttachTo(engine::Engine& engine) {
    // Attaching twice would otherwise leave two hooks, each calling Tick. Attaching again also
    // restarts the init delay, since attachTime_ is taken anew.
    Detach();
    engine_ = &engine;
    attachTime_ = engine::Time::unscaledTimeAsDouble();
    tickHandle_ = engine.tweens.Add([this] { Tick(); });
}

void SimulatedPublisherSdk::Detach() {
    // An engine destroyed first took its hooks with it.
    if (engine_ && engine::Engine::Current() == engine_) engine_->tweens.Remove(tickHandle_);
    engine_ = nullptr;
    // Clearing the engine and the handle makes a second Detach harmless, as when the destructor
    // follows an explicit one.
    tickHandle_ = {};
}

void SimulatedPublisherSdk::Tick() {
    // Without an attached engine the delay is never checked, so a caller that drives Tick itself
    // has to call FinishInit. With a delay of 2 and an attachment at 5.0 seconds, init finishes in
    // the first tick at 7.0 or later. It comes before the completions of the same tick.
    if (!initialized_ && engine_ && engine::Time::unscaledTimeAsDouble() - attachTime_ >= settings_.initDelaySeconds)
        FinishInit();
    const int frame = engine::Time::frameCount();
    // Completions queued while these run are due next frame at the earliest.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // A manual completion has dueFrame -1 and is passed over here whatever the frame.
        if (it->dueFrame >= 0 && it->dueFrame <= frame) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // Run only after the loop over pending_ is over, because a callback may make a new request,
    // and adding to the deque would invalidate the iterator.
    for (Pending& p : due) RunOrDrop(p);
}

double SimulatedPublisherSdk::Now() const { return engine::Time::unscaledTimeAsDouble(); }

// --- Completions ---

void SimulatedPublisherSdk::Record(std::string operation, std::string name, std::vector<std::string> arguments) {
    // The call is logged before it is moved into the log. It is recorded even when logging is off;
    // that switch only governs the text output.
    SdkCall call{std::move(operation), std::move(name), std::move(arguments), engine::Time::frameCount()};
    if (settings_.logging) engine::Log::Info("SDK: {0}", call.Text());
    log_.Add(std::move(call));
}

void SimulatedPublisherSdk::Deliver(LivenessToken owner, std::function<void()> run, std::string what) {
    Pending p{std::move(owner), std::move(run), std::move(what), -1};
    // The mode is read once, here, so switching it later does not move completions already queued.
    // In NextFrame mode a request made in frame 10 gets dueFrame 11, so a Tick still to come in
    // frame 10 leaves it waiting.
    switch (settings_.completionMode) {
        case CompletionMode::Immediate: RunOrDrop(p); return;
        case CompletionMode::NextFrame: p.dueFrame = engine::Time::frameCount() + 1; break;
        case CompletionMode::Manual: break;
    }
    pending_.push_back(std::move(p));
}

// The completion must already be out of pending_ when it gets here, since running it may change
// the queue.
void SimulatedPublisherSdk::RunOrDrop(Pending& p) {
    if (!p.owner.alive()) {
        engine::Log::Info("SDK completion dropped, its owner is gone: {0}", p.what);
        Record("CompletionDropped", p.what);
        return;
    }
    // The callbacks inside catch what they throw; this guards the SDK's own steps.
    try {
        // An exception stops here, so the other completions due in the same tick still run.
        p.run();
    } catch (const std::exception& e) {
        engine::Log::Error("exception in an SDK completion ({0}): {1}", p.what, e.what());
    } catch (...) {
        engine::Log::Error("unknown exception in an SDK completion ({0})", p.what);
    }
}

// Takes the front entry whatever its dueFrame, so a next-frame completion can be delivered early.
// It leaves the queue before it runs, which lets a callback call CompleteNext itself without
// getting the same entry again.
bool SimulatedPublisherSdk::CompleteNext() {
    if (pending_.empty()) return false;
    Pending p = std::move(pending_.front());
    pending_.pop_front();
    RunOrDrop(p);
    return true;
}

void SimulatedPublisherSdk::CompleteAll() {
    // Completions added while these run are delivered too.
    while (CompleteNext()) {
    }
}

// --- Presenter ---

void SimulatedPublisherSdk::SetAdPresenter(IAdPresenter* presenter) {
    presenter_ = presenter;
    // A newly installed presenter is told the current banner state at once, since it may have been
    // set before there was anything to draw it.
    UpdateBannerView();
}

// Always false without a presenter: ads that are not drawn cannot overlap.
bool SimulatedPublisherSdk::presenterBusy() const { return presenter_ && presenter_->presenting(); }

void SimulatedPublisherSdk::Present(AdKind kind, const std::string& placement,
                                    std::function<void(bool watchedToEnd)> closed) {
    // Only the first ad on screen pauses. If a second one saved the time scale too, it would save
    // 0, and the game would stay frozen after both had closed.
    if (++adsOnScreen_ == 1) {
        if (pauseHandler_) {
            pauseHandler_(true);
        } else {
            scaleBeforePause_ = engine::Time::timeScale();
            engine::Time::SetTimeScale(0);
        }
    }
    std::weak_ptr<bool> alive = alive_;
    // The caller must have checked that presenter_ is set. The callback holds a raw this, so it
    // first asks the weak flag whether the SDK still exists.
    presenter_->Present(kind, placement, [this, alive, closed = std::move(closed)](bool watchedToEnd) {
        const auto sdk = alive.lock();
        if (!sdk || !*sdk) return;
        // The game resumes before closed runs, so the callback sees normal time and may itself
        // present another ad, which then pauses again from a count of 0.
        if (--adsOnScreen_ == 0) {
            if (pauseHandler_) {
                pauseHandler_(false);
            } else {
                engine::Time::SetTimeScale(scaleBeforePause_);
            }
        }
        // Called directly, not through Deliver, so the completion mode has no effect on a
        // presented ad.
        closed(watchedToEnd);
    });
}

// --- Start-up ---

void SimulatedPublisherSdk::FinishInit() {
    // Both Tick and the control surface can get here; the second call changes nothing.
    if (initialized_) return;
    // Set before the handlers run, so they see a ready SDK, and one that calls OnInitFinished
    // again is run at once instead of being added to a list that will not fire again.
    initialized_ = true;
    // Pacing time counts from the end of init, not from construction or attachment.
    pacing_.Start(Now());
    Record("InitFinished");
    // Handlers are let go of before they run: the event keeps nothing once it has fired.
    std::vector<Subscription<>> firing = std::move(initHandlers_);
    initHandlers_.clear();
    firingInit_ = true;
    for (auto& s : firing) {
        // The handlers have been moved out of initHandlers_, so Unsubscribe can no longer erase
        // them there. It notes the id instead, and a handler removed by an earlier one is skipped.
        if (std::find(removedWhileFiring_.begin(), removedWhileFiring_.end(), s.id) != removedWhileFiring_.end())
            continue;
        s.handler.Run();
    }
    firingInit_ = false;
    removedWhileFiring_.clear();
    // Comes after the init handlers, so a rewarded subscription made inside one of them hears of
    // the video too.
    NotifyRewardedLoaded();
}

// Returns 0 when nothing stays subscribed: the handler is empty, or init is over and it has
// already run. Real ids start at 1, and Unsubscribe ignores 0.
IPublisherSdk::SubId SimulatedPublisherSdk::OnInitFinished(SdkCallback<> handler) {
    Record("OnInitFinished", {}, {Flag("ready", initialized_)});
    if (!handler) return 0;
    if (initialized_) {
        handler.Run();
        return 0;
    }
    EraseDead(initHandlers_);
    const SubId id = NextId();
    initHandlers_.push_back({id, std::move(handler)});
    return id;
}

void SimulatedPublisherSdk::Unsubscribe(SubId id) {
    Record("Unsubscribe", {}, {fmt::format("id={}", id)});
    if (id == 0) return;
    // Noted only while init handlers fire; otherwise the list would collect ids with no one to
    // clear them.
    if (firingInit_) removedWhileFiring_.push_back(id);
    EraseId(initHandlers_, id);
    EraseId(rewardedLoaded_, id);
    EraseId(languageChanged_, id);
}

bool SimulatedPublisherSdk::IsInitialized() { return initialized_; }

bool SimulatedPublisherSdk::IsPremium() {
    Record("IsPremium", {}, {Flag("result", settings_.premium)});
    return settings_.premium;
}

void SimulatedPublisherSdk::SetPremium(bool premium) {
    settings_.premium = premium;
    // Buying no-ads takes a visible banner down for good: turning premium off again does not bring
    // it back until ShowBanner is called.
    if (premium && bannerShown_) {
        bannerShown_ = false;
        UpdateBannerView();
    }
}

// --- Cohorts ---

std::string SimulatedPublisherSdk::PlayerCohort() {
    Record("PlayerCohort", settings_.cohort);
    return settings_.cohort;
}

std::vector<std::string> SimulatedPublisherSdk::CohortNames() {
    Record("CohortNames", {}, {fmt::format("count={}", settings_.cohorts.size())});
    return settings_.cohorts;
}

// The position in the configured list, or -1 when the player's cohort is not in it. With the
// default list, "30_NewBonus" gives 1.
int SimulatedPublisherSdk::CurrentCohortIndex() {
    const auto it = std::find(settings_.cohorts.begin(), settings_.cohorts.end(), settings_.cohort);
    const int index = it == settings_.cohorts.end() ? -1 : static_cast<int>(it - settings_.cohorts.begin());
    Record("CurrentCohortIndex", {}, {fmt::format("result={}", index)});
    return index;
}

void SimulatedPublisherSdk::SetPlayerCohort(const std::string& name) {
    Record("SetPlayerCohort", name);
    // The name is not checked against the cohort list, so an unlisted one is kept and
    // CurrentCohortIndex then answers -1.
    settings_.cohort = name;
}

// --- Banner ---

void SimulatedPublisherSdk::ShowBanner(SdkCallback<float> onDisplayed) {
    Record("ShowBanner", {}, {Flag("premium", settings_.premium)});
    if (settings_.premium) return;  // never displayed while no-ads is owned
    const float height = settings_.bannerHeight;
    // The height is the one at request time. The premium state is read again on delivery, and if
    // it was bought in between, onDisplayed is not called.
    Deliver(onDisplayed.owner(),
            [this, onDisplayed, height] {
                // The player may have bought no-ads or a developer hidden it meanwhile.
                if (settings_.premium) return;
                bannerShown_ = true;
                UpdateBannerView();
                onDisplayed.Run(height);
            },
            "ShowBanner");
}

void SimulatedPublisherSdk::HideBanner() {
    Record("HideBanner");
    bannerShown_ = false;
    UpdateBannerView();
}

void SimulatedPublisherSdk::UpdateBannerView() {
    if (presenter_) presenter_->SetBanner(bannerShown_ && !settings_.premium, settings_.bannerHeight);
}

// --- Interstitials ---

void SimulatedPublisherSdk::SetInterstitialConditions(int firstDelaySeconds, int betweenSeconds, int maxGamesBetween,
                                                      int afterRewardedSeconds) {
    Record("SetInterstitialConditions", {},
           {fmt::format("firstDelay={}", firstDelaySeconds), fmt::format("between={}", betweenSeconds),
            fmt::format("maxGames={}", maxGamesBetween), fmt::format("afterRewarded={}", afterRewardedSeconds)});
    pacing_.SetConditions({firstDelaySeconds, betweenSeconds, maxGamesBetween, afterRewardedSeconds});
}

bool SimulatedPublisherSdk::IsInterstitialAvailable() {
    // Pacing is left out on purpose of this answer: true here does not promise that
    // ShowInterstitial will show one.
    const bool available = initialized_ && settings_.interstitialAvailable;
    Record("IsInterstitialAvailable", {}, {Flag("result", available)});
    return available;
}

void SimulatedPublisherSdk::ShowInterstitial(SdkCallback<> onDone, bool ignoreConditions, std::string_view placement) {
    const std::string where(placement);
    const bool paced = !ignoreConditions && settings_.pacing && !pacing_.Allows(Now());
    // onDone runs whether or not an ad is shown, so a caller can continue its flow from it in
    // every case. Only a shown ad counts for pacing, and it counts even with ignoreConditions.
    const bool shown = initialized_ && settings_.interstitialAvailable && !paced && !presenterBusy();
    Record("ShowInterstitial", where, {Flag("ignoreConditions", ignoreConditions), Flag("shown", shown)});
    if (shown) pacing_.OnInterstitialShown(Now());
    if (shown && presenter_) {
        Present(AdKind::Interstitial, where, [onDone](bool) { onDone.Run(); });
        return;
    }
    Deliver(onDone.owner(), [onDone] { onDone.Run(); }, "ShowInterstitial " + where);
}

// --- Rewarded videos ---

RewardedOutcome SimulatedPublisherSdk::NextRewardedOutcome(bool take) {
    // The queue goes first, then the standing outcome. With NotEarned queued and Earned standing,
    // the first request gets NotEarned and later ones Earned. Passing take as false only looks, so
    // availability checks do not use up an outcome.
    if (rewardedQueue_.empty()) return settings_.rewardedOutcome;
    const RewardedOutcome o = rewardedQueue_.front();
    if (take) rewardedQueue_.pop_front();
    return o;
}

void SimulatedPublisherSdk::SetRewardedOutcome(RewardedOutcome outcome) {
    // Taken before the change, so handlers hear only of a move from unavailable to available. If
    // the queue's front is Unavailable, a new standing outcome of Earned notifies no one, because
    // the front still decides.
    const bool was = initialized_ && NextRewardedOutcome(false) != RewardedOutcome::Unavailable;
    settings_.rewardedOutcome = outcome;
    if (!was) NotifyRewardedLoaded();
}

void SimulatedPublisherSdk::QueueRewardedOutcome(RewardedOutcome outcome) {
    const bool was = initialized_ && NextRewardedOutcome(false) != RewardedOutcome::Unavailable;
    rewardedQueue_.push_back(outcome);
    if (!was) NotifyRewardedLoaded();
}

void SimulatedPublisherSdk::NotifyRewardedLoaded() {
    // Before init this does nothing; FinishInit notifies once it is ready.
    if (!initialized_ || NextRewardedOutcome(false) == RewardedOutcome::Unavailable) return;
    EraseDead(rewardedLoaded_);
    const auto handlers = rewardedLoaded_;  // a handler may subscribe or unsubscribe
    for (const auto& s : handlers) s.handler.Run(true);
}

bool SimulatedPublisherSdk::IsRewardedAvailable() {
    const bool available = initialized_ && NextRewardedOutcome(false) != RewardedOutcome::Unavailable;
    Record("IsRewardedAvailable", {}, {Flag("result", available)});
    return available;
}

void SimulatedPublisherSdk::ShowRewarded(SdkCallback<bool> onDone, std::string_view placement) {
    const std::string where(placement);
    // Before init the queue is left untouched. After it, the request uses up a queued outcome even
    // if a busy presenter then turns it into Unavailable.
    RewardedOutcome outcome = initialized_ ? NextRewardedOutcome(true) : RewardedOutcome::Unavailable;
    if (outcome != RewardedOutcome::Unavailable && presenterBusy()) outcome = RewardedOutcome::Unavailable;
    Record("ShowRewarded", where, {"outcome=" + Name(outcome)});
    if (outcome != RewardedOutcome::Unavailable) pacing_.OnRewardedShown(Now());
    if (outcome != RewardedOutcome::Unavailable && presenter_) {
        const bool canEarn = outcome == RewardedOutcome::Earned;
        // Both must hold: a scripted NotEarned stays unearned even when watched to the end, and a
        // scripted Earned is lost when the player skips.
        Present(AdKind::Rewarded, where, [onDone, canEarn](bool watchedToEnd) { onDone.Run(canEarn && watchedToEnd); });
        return;
    }
    const bool earned = outcome == RewardedOutcome::Earned;
    Deliver(onDone.owner(), [onDone, earned] { onDone.Run(earned); }, "ShowRewarded " + where);
}

IPublisherSdk::SubId SimulatedPublisherSdk::OnRewardedLoaded(SdkCallback<bool> handler) {
    Record("OnRewardedLoaded");
    if (!handler) return 0;
    EraseDead(rewardedLoaded_);
    const SubId id = NextId();
    rewardedLoaded_.push_back({id, std::move(handler)});
    return id;
}

// --- Game events ---

void SimulatedPublisherSdk::StartGameGate(SdkCallback<> start) {
    // The gate shows an interstitial first only when the pacing conditions are set and let
    // one through.
    const bool shown = initialized_ && settings_.interstitialAvailable && settings_.pacing && pacing_.configured() &&
                       pacing_.Allows(Now()) && !presenterBusy();
    Record("StartGameGate", {}, {Flag("shown", shown)});
    // Counted as shown before the ad is presented, so the gate and ShowInterstitial draw on the
    // same pacing state.
    if (shown) pacing_.OnInterstitialShown(Now());
    if (shown && presenter_) {
        Present(AdKind::Interstitial, "StartGameGate", [start](bool) { start.Run(); });
        return;
    }
    // With no ad to draw, the start still follows the completion mode, so the game may begin a
    // frame later or wait for CompleteNext.
    Deliver(start.owner(), [start] { start.Run(); }, "StartGameGate");
}

void SimulatedPublisherSdk::GameStarted(const std::string& levelText) { Record("GameStarted", levelText); }

void SimulatedPublisherSdk::GameFinished(bool complete, int score, const std::string& levelText) {
    Record("GameFinished", levelText, {Flag("complete", complete), fmt::format("score={}", score)});
    // Lost games count towards pacing as well as completed ones.
    pacing_.OnGameFinished();
}

void SimulatedPublisherSdk::CustomEvent(const std::string& name) { Record("CustomEvent", name); }

// --- Purchases and consent ---

void SimulatedPublisherSdk::Purchase(const std::string& productId, IPurchaseDelegate* delegate,
                                     LivenessToken delegateOwner) {
    const PurchaseOutcome outcome = settings_.purchaseOutcome;
    Record("Purchase", productId, {"outcome=" + Name(outcome)});
    // The number goes up with every purchase, refused or not, so the first is "sim-1"; only the
    // failure callback passes it on.
    const std::string tx = fmt::format("sim-{}", ++transactions_);
    // The delegate is a raw pointer, so delegateOwner has to stand for its lifetime: once that
    // token is dead the whole step is dropped, the premium change included.
    Deliver(std::move(delegateOwner),
            [this, productId, delegate, outcome, tx] {
                if (outcome == PurchaseOutcome::Complete) {
                    // Premium is set before the delegate is told, so it already sees the purchase
                    // as owned and the banner gone.
                    if (productId == settings_.noAdsProductId) SetPremium(true);
                    if (delegate) delegate->OnPurchaseComplete(productId);
                } else if (delegate) {
                    delegate->OnPurchaseFailure(productId, "the simulated store refused the purchase", tx);
                }
            },
            "Purchase " + productId);
}

void SimulatedPublisherSdk::RestorePurchases(SdkCallback<RestoreResult> onDone) {
    const RestoreResult result = settings_.restoreResult;
    Record("RestorePurchases", {}, {std::string("result=") + RestoreResultName(result)});
    Deliver(onDone.owner(), [onDone, result] { onDone.Run(result); }, "RestorePurchases");
}

void SimulatedPublisherSdk::SetLocalizedPrice(const std::string& productId, const std::string& text) {
    // Replaces an existing entry for the product, and adds one only when there is none.
    for (auto& p : settings_.prices) {
        if (p.productId == productId) {
            p.text = text;
            return;
        }
    }
    settings_.prices.push_back({productId, text});
}

std::string SimulatedPublisherSdk::LocalizedPrice(const std::string& productId) {
    std::string text;
    for (const auto& p : settings_.prices)
        if (p.productId == productId) text = p.text;
    Record("LocalizedPrice", productId, {"result=" + text});
    return text;
}

void SimulatedPublisherSdk::ShowConsentSettings() {
    Record("ShowConsentSettings");
    ++consentOpened_;
    engine::Log::Info("SDK: the consent settings screen is open");
}

// --- Localisation ---

void SimulatedPublisherSdk::SetTranslation(const std::string& language, const std::string& key,
                                           const std::string& text) {
    for (auto& t : settings_.translations) {
        if (t.language == language && t.key == key) {
            t.text = text;
            return;
        }
    }
    settings_.translations.push_back({language, key, text});
}

std::string SimulatedPublisherSdk::Translate(std::string_view key) {
    // An untranslated key is answered with the key itself.
    std::string text(key);
    for (const auto& t : settings_.translations) {
        if (t.language == settings_.language && t.key == key) {
            text = t.text;
            break;
        }
    }
    Record("Translate", std::string(key), {"result=" + text});
    return text;
}

std::vector<std::string> SimulatedPublisherSdk::LanguageCodes() {
    Record("LanguageCodes");
    return settings_.languages;
}

void SimulatedPublisherSdk::ForceLanguage(const std::string& code) {
    Record("ForceLanguage", code);
    // An unknown code changes nothing and notifies no one.
    if (std::find(settings_.languages.begin(), settings_.languages.end(), code) == settings_.languages.end()) {
        engine::Log::Error("SDK: no language \"{0}\"; the language stays \"{1}\"", code, settings_.language);
        return;
    }
    // Set before the handlers run, so a Translate call inside them answers in the new language.
    // They run even when the code equals the current language.
    settings_.language = code;
    EraseDead(languageChanged_);
    // Iterates over a copy, because a handler that subscribes or unsubscribes would otherwise
    // change the vector during the loop.
    const auto handlers = languageChanged_;
    for (const auto& s : handlers) s.handler.Run();
}

IPublisherSdk::SubId SimulatedPublisherSdk::OnLanguageChanged(SdkCallback<> handler) {
    Record("OnLanguageChanged");
    if (!handler) return 0;
    EraseDead(languageChanged_);
    const SubId id = NextId();
    languageChanged_.push_back({id, std::move(handler)});
    return id;
}

// --- Developer switches ---

void SimulatedPublisherSdk::SetLogging(bool on) {
    // Set before the call is recorded, so switching logging on prints this call and switching it
    // off does not.
    settings_.logging = on;
    Record("SetLogging", {}, {Flag("on", on)});
}

bool SimulatedPublisherSdk::Logging() { return settings_.logging; }

void SimulatedPublisherSdk::ShowFpsOverlay(bool on) {
    Record("ShowFpsOverlay", {}, {Flag("on", on)});
    settings_.fpsOverlay = on;
}

}  // namespace services
