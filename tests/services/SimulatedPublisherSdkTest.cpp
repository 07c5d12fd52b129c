// The simulated publisher SDK: the init event, completions in every completion mode (exactly
// once, dropped when their owner is gone), rewarded outcomes, pacing, banner, purchases,
// restore, localisation, the call log and the settings asset.
#include "platform/services/SimulatedPublisherSdk.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "platform/services/PublisherSdk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace services;

// An owner that completions write into: a dangling completion would touch freed memory.
class Owner : public engine::Component {
public:
    // Raised through a raw pointer by the callbacks, so a callback that outlives its owner writes
    // into freed memory instead of passing unnoticed.
    int hits = 0;
};

// The SDK starts with default settings, attached to a fresh engine but not yet ready, so a test
// calls FinishInit itself when it needs a ready SDK. Completions that wait for a frame arrive
// through the engine's steps, which is why the attachment matters.
class SdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(0.5f);
        eng = std::make_unique<engine::Engine>();
        sdk = std::make_unique<SimulatedPublisherSdk>();
        sdk->AttachTo(*eng);
    }
    void TearDown() override {
        // The SDK is attached to the engine, so it is destroyed while the engine still exists.
        sdk.reset();
        eng.reset();
        engine::Time::SetFixedFrameDelta(0);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) eng->Step();
    }
    // The reference holds only until the object is destroyed and the frame that frees it has
    // ended.
    Owner& MakeOwner() { return engine::SceneObject::Create("Owner").AddComponent<Owner>(); }

    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<SimulatedPublisherSdk> sdk;
};

// --- Init event ---

TEST_F(SdkTest, InitFiresOnceAtTheDelayAndLetsGoOfItsHandlers) {
    SimulatedSdkSettings s;
    s.initDelaySeconds = 2.0f;
    // Replaces the fixture's SDK to get other settings. The attachment belonged to the old one, so
    // the new one must be attached again or no frame would move its delay forward.
    sdk = std::make_unique<SimulatedPublisherSdk>(s);
    sdk->AttachTo(*eng);
    // The shared pointer shows how long the handler lives: the copy in the lambda makes the count
    // 2, and it falls back to 1 only when the SDK destroys the handler.
    auto held = std::make_shared<int>(0);
    int fired = 0;
    sdk->OnInitFinished([held, &fired] { ++fired; });
    EXPECT_EQ(held.use_count(), 2);
    Steps(3);  // 1.5 s
    EXPECT_FALSE(sdk->IsInitialized());
    EXPECT_EQ(fired, 0);
    // The fourth frame brings the time to 4 x 0.5 = 2.0 s, so reaching the delay exactly is
    // enough.
    Steps(1);
    EXPECT_TRUE(sdk->IsInitialized());
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(held.use_count(), 1) << "the fired event must keep no handler";
    Steps(5);
    // Finishing an SDK that is already ready must not fire the event a second time.
    sdk->FinishInit();
    EXPECT_EQ(fired, 1);
}

TEST_F(SdkTest, InitHandlerAddedWhenReadyRunsAtOnceAndStaysUnsubscribed) {
    sdk->FinishInit();
    int fired = 0;
    // Id 0 means that nothing was subscribed: the handler has already run and there is nothing to
    // unsubscribe later.
    EXPECT_EQ(sdk->OnInitFinished([&] { ++fired; }), 0u);
    EXPECT_EQ(fired, 1);
}

TEST_F(SdkTest, InitHandlersMayUnsubscribeThemselvesAndOthersWhileFiring) {
    std::vector<std::string> order;
    IPublisherSdk::SubId first = 0, third = 0;
    // The ids are captured by reference because they are known only after OnInitFinished returns.
    // By the time the handler fires, both variables hold their values.
    first = sdk->OnInitFinished([&] {
        order.push_back("first");
        sdk->Unsubscribe(first);  // the boot loader's way
        sdk->Unsubscribe(third);
        // The SDK already counts as ready while it fires, so this handler runs at once, nested in
        // the first one and ahead of "second". "third" was unsubscribed before its turn and must
        // be skipped, although it was in the list when firing began.
        sdk->OnInitFinished([&] { order.push_back("added while firing"); });
    });
    sdk->OnInitFinished([&] { order.push_back("second"); });
    third = sdk->OnInitFinished([&] { order.push_back("third"); });
    sdk->FinishInit();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "added while firing", "second"}));
}

TEST_F(SdkTest, InitHandlerOfAnOwnerDestroyedBeforeTheSdkIsReadyIsDropped) {
    Owner& level = MakeOwner();
    Owner* raw = &level;
    // The braces pair the callback with its owner, and the SDK checks that owner before running
    // it. The lambda captures only a raw pointer, so nothing else protects it.
    sdk->OnInitFinished({&level, [raw] { ++raw->hits; }});
    engine::Destroy(&level.gameObject());
    Steps(1);  // the level is freed at the end of this frame; the SDK becomes ready after it
    sdk->FinishInit();
    SUCCEED();  // under ASan a run handler would write into freed memory
}

// --- Completions in every mode ---

struct ModeCase {
    // The mode goes to the SDK; the name becomes the suffix of the generated test's name.
    CompletionMode mode;
    const char* name;
};

// Runs the same test bodies under several completion modes. Settle has to suit them all: stepping
// delivers next-frame completions, CompleteAll the manual ones, and in immediate mode nothing is
// left to deliver.
class CompletionModeTest : public SdkTest, public ::testing::WithParamInterface<ModeCase> {
protected:
    // Delivers whatever the mode holds back.
    void Settle() {
        Steps(3);
        sdk->CompleteAll();
        // More frames after everything was delivered give a wrongly repeated completion the chance
        // to show up in the counters.
        Steps(3);
    }
};

TEST_P(CompletionModeTest, EveryCompletionRunsExactlyOnce) {
    sdk->FinishInit();
    sdk->SetCompletionMode(GetParam().mode);
    struct Delegate : IPurchaseDelegate {
        int complete = 0, failed = 0;
        void OnInitializeSuccess() override {}
        void OnInitializeFailure(const std::string&) override {}
        void OnPurchaseComplete(const std::string&) override { ++complete; }
        void OnPurchaseFailure(const std::string&, const std::string&, const std::string&) override { ++failed; }
    } delegate;
    int interstitial = 0, rewarded = 0, gate = 0, restore = 0, banner = 0;
    sdk->ShowInterstitial([&] { ++interstitial; }, false, "core_restart_fs");
    sdk->ShowRewarded([&](bool) { ++rewarded; }, "core_hint_rv");
    sdk->StartGameGate([&] { ++gate; });
    // The empty braces mean no owner, so the answer is not tied to any object's life. The delegate
    // lives on the stack and must stay there until Settle has delivered.
    sdk->Purchase("p", &delegate, {});
    sdk->RestorePurchases([&](RestoreResult) { ++restore; });
    sdk->ShowBanner([&](float) { ++banner; });
    // Six requests with one completion each: the sum right after the calls is 6 in immediate mode
    // and 0 in the others.
    const int immediate = GetParam().mode == CompletionMode::Immediate ? 1 : 0;
    EXPECT_EQ(interstitial + rewarded + gate + delegate.complete + restore + banner, 6 * immediate);
    if (GetParam().mode == CompletionMode::Manual) {
        Steps(3);
        EXPECT_EQ(sdk->PendingCount(), 6) << "manual completions wait for CompleteNext";
        EXPECT_EQ(interstitial + rewarded, 0);
    }
    Settle();
    EXPECT_EQ(interstitial, 1);
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(gate, 1);
    EXPECT_EQ(delegate.complete, 1);
    EXPECT_EQ(delegate.failed, 0);
    EXPECT_EQ(restore, 1);
    EXPECT_EQ(banner, 1);
    EXPECT_EQ(sdk->PendingCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, CompletionModeTest,
                         ::testing::Values(ModeCase{CompletionMode::Immediate, "Immediate"},
                                           ModeCase{CompletionMode::NextFrame, "NextFrame"},
                                           ModeCase{CompletionMode::Manual, "Manual"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A separate suite so that immediate mode can be left out: there the callback runs inside the show
// call, before a test could destroy its owner.
class DeferredModeTest : public CompletionModeTest {};

TEST_P(DeferredModeTest, CompletionOfADestroyedOwnerIsDropped) {
    sdk->FinishInit();
    sdk->SetCompletionMode(GetParam().mode);
    Owner& button = MakeOwner();
    Owner* raw = &button;
    sdk->ShowRewarded({&button, [raw](bool) { ++raw->hits; }}, "getCoins_rv");
    sdk->ShowInterstitial({&button, [raw] { ++raw->hits; }}, false, "winLevel_restart_fs");
    engine::Destroy(&button.gameObject());
    Settle();  // the owner is freed in the first of these frames
    // A dropped completion still leaves a log entry, one for the rewarded video and one for the
    // interstitial, so the test can tell dropping from never delivering.
    EXPECT_EQ(sdk->callLog().Count("CompletionDropped"), 2);
}

TEST_P(DeferredModeTest, CompletionOfAnOwnerBeingDestroyedThisFrameIsDropped) {
    sdk->FinishInit();
    sdk->SetCompletionMode(GetParam().mode);
    Owner& window = MakeOwner();
    int ran = 0;
    sdk->ShowRewarded({&window, [&](bool) { ++ran; }}, "specialLevel_rv");
    engine::Destroy(&window.gameObject());  // still in memory until the end of the next frame
    // Tries to deliver while the owner is marked for destruction but its memory is still valid.
    // The check must therefore look at the mark; waiting for the memory to go would be too late.
    sdk->CompleteAll();
    Steps(2);
    EXPECT_EQ(ran, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, DeferredModeTest,
                         ::testing::Values(ModeCase{CompletionMode::NextFrame, "NextFrame"},
                                           ModeCase{CompletionMode::Manual, "Manual"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdkTest, NextFrameCompletionArrivesInTheFollowingFrameNotTheSameOne) {
    sdk->FinishInit();
    sdk->SetCompletionMode(CompletionMode::NextFrame);
    struct Asker : engine::Component {
        SimulatedPublisherSdk* sdk = nullptr;
        int askedFrame = -1, answeredFrame = -1;
        void Update() override {
            // The -1 stands for not asked yet, so the component asks in its first update only and
            // later frames leave the recorded numbers alone.
            if (askedFrame >= 0) return;
            askedFrame = engine::Time::frameCount();
            // Asks from inside a frame's update, the case where a completion could slip into the
            // same frame. If asked in frame 1, the answer must come in frame 2.
            sdk->ShowRewarded({this, [this](bool) { answeredFrame = engine::Time::frameCount(); }}, "core_skip_rv");
        }
    };
    Asker& asker = engine::SceneObject::Create("Asker").AddComponent<Asker>();
    // Set before the first step, because Update uses the pointer without a check.
    asker.sdk = sdk.get();
    Steps(4);
    ASSERT_GE(asker.askedFrame, 0);
    EXPECT_EQ(asker.answeredFrame, asker.askedFrame + 1);
}

TEST_F(SdkTest, CompleteNextTakesTheOldestFirst) {
    sdk->FinishInit();
    sdk->SetCompletionMode(CompletionMode::Manual);
    std::vector<int> order;
    sdk->ShowRewarded([&](bool) { order.push_back(1); }, "a");
    // Both kinds of ad wait in one queue, so the order of the calls decides and not the kind.
    sdk->ShowInterstitial([&] { order.push_back(2); }, false, "b");
    EXPECT_EQ(sdk->PendingCount(), 2);
    EXPECT_TRUE(sdk->CompleteNext());
    EXPECT_EQ(order, std::vector<int>{1});
    EXPECT_TRUE(sdk->CompleteNext());
    // An empty queue gives false, which lets a caller loop until nothing is left.
    EXPECT_FALSE(sdk->CompleteNext());
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(SdkTest, ACompletionThatThrowsIsLoggedAndCountsAsRun) {
    sdk->FinishInit();
    sdk->SetCompletionMode(CompletionMode::Immediate);
    engine::LogCapture log;
    int runs = 0;
    sdk->ShowRewarded([&](bool) {
        ++runs;
        // The exception must stop inside the SDK. If it escaped, it would come out of ShowRewarded
        // and fail the test.
        throw std::runtime_error("boom");
    }, "core_undo_rv");
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
}

// --- Rewarded outcomes ---

TEST_F(SdkTest, RewardedOutcomesComeFromTheQueueThenTheStandingOutcome) {
    sdk->FinishInit();
    sdk->SetCompletionMode(CompletionMode::Immediate);
    sdk->SetRewardedOutcome(RewardedOutcome::Earned);
    // Each show takes one queued outcome, and the standing one applies when the queue is empty.
    // The three shows give NotEarned, Unavailable and then Earned.
    sdk->QueueRewardedOutcome(RewardedOutcome::NotEarned);
    sdk->QueueRewardedOutcome(RewardedOutcome::Unavailable);
    std::vector<bool> results;
    std::vector<bool> available;
    for (int i = 0; i < 3; ++i) {
        // Asking must not use up the queue: it looks at the outcome the next show will take.
        // NotEarned still counts as available, since a video plays and only the reward is missing,
        // so the answers are true, false, true.
        available.push_back(sdk->IsRewardedAvailable());
        sdk->ShowRewarded([&](bool earned) { results.push_back(earned); }, "core_hint_rv");
    }
    EXPECT_EQ(available, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(results, (std::vector<bool>{false, false, true}));
    const auto calls = sdk->callLog().Of("ShowRewarded");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].Argument("outcome"), "NotEarned");
    EXPECT_EQ(calls[1].Argument("outcome"), "Unavailable");
    EXPECT_EQ(calls[2].Argument("outcome"), "Earned");
}

TEST_F(SdkTest, RewardedBeforeTheSdkIsReadyIsUnavailableAndStillCompletes) {
    sdk->SetCompletionMode(CompletionMode::Immediate);
    int calls = 0;
    // Starts as true so that the false checked below can only have come from the callback.
    bool earned = true;
    sdk->ShowRewarded([&](bool e) {
        ++calls;
        earned = e;
    }, "core_hint_rv");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(earned);
}

TEST_F(SdkTest, RewardedLoadedFiresWhenAVideoBecomesAvailable) {
    sdk->SetRewardedOutcome(RewardedOutcome::Unavailable);
    std::vector<bool> loaded;
    sdk->OnRewardedLoaded([&](bool ok) { loaded.push_back(ok); });
    sdk->FinishInit();
    // Becoming ready with no video to offer is no event. Only the later change of outcome to
    // Earned announces one.
    EXPECT_TRUE(loaded.empty());
    sdk->SetRewardedOutcome(RewardedOutcome::Earned);
    EXPECT_EQ(loaded, std::vector<bool>{true});
}

// --- Interstitial pacing ---

struct PacingCase {
    const char* what;
    // The four values are, in order, the first delay, the gap between two ads, the number of games
    // that lifts the gap, and the wait after a rewarded video; times are in seconds.
    InterstitialPacing::Conditions conditions;
    std::vector<double> showAt;  // ask at these times (games finished in between: `games`)
    // Counted after each ask, also after a refused one.
    int gamesBetween;
    double rewardedAt;           // < 0: no rewarded video
    // One expected answer for each time in showAt, in the same order.
    std::vector<bool> shown;
};

class PacingTest : public ::testing::TestWithParam<PacingCase> {};

// Times are passed in, so no real clock is involved. In "games lift the gap" the ad at 30 is
// shown; the asks at 31 and 32 find 1 and 2 finished games and are refused, and the ask at 33
// finds 3 and passes.
TEST_P(PacingTest, Table) {
    const PacingCase& c = GetParam();
    InterstitialPacing p;
    p.Start(0);
    p.SetConditions(c.conditions);
    if (c.rewardedAt >= 0) p.OnRewardedShown(c.rewardedAt);
    std::vector<bool> shown;
    for (double t : c.showAt) {
        const bool ok = p.Allows(t);
        shown.push_back(ok);
        // Only a shown ad restarts the gap. It is recorded before the games are added, so the game
        // that follows an ad counts towards the next one.
        if (ok) p.OnInterstitialShown(t);
        for (int g = 0; g < c.gamesBetween; ++g) p.OnGameFinished();
    }
    EXPECT_EQ(shown, c.shown) << c.what;
}

// The rows sit on both sides of each limit: 29.9 is refused and 30 allowed, 44.9 refused and 45
// allowed, so reaching a limit is enough. The row text appears only in failure messages, because
// test names cannot hold spaces; the names use the index instead.
INSTANTIATE_TEST_SUITE_P(
    Rules, PacingTest,
    ::testing::Values(
        PacingCase{"first delay", {30, 30, 3, 5}, {10, 29.9, 30}, 0, -1, {false, false, true}},
        PacingCase{"gap between two", {30, 30, 3, 5}, {30, 45, 59.9, 60}, 0, -1, {true, false, false, true}},
        PacingCase{"games lift the gap", {30, 30, 3, 5}, {30, 31, 32, 33}, 1, -1, {true, false, false, true}},
        PacingCase{"games never lift the first delay", {60, 60, 3, 5}, {5, 6, 7, 8}, 5, -1, {false, false, false, false}},
        PacingCase{"after a rewarded video", {0, 0, 0, 5}, {40, 44.9, 45}, 0, 40, {false, false, true}},
        PacingCase{"zeros lift every rule", {0, 0, 0, 0}, {0, 0, 0}, 0, 0, {true, true, true}},
        PacingCase{"negative values lift their rule", {-1, -1, -1, -1}, {0, 1}, 0, 0, {true, true}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(SdkTest, InterstitialsAreUnpacedUntilConditionsArriveAndIgnoreConditionsShowsAnyway) {
    sdk->FinishInit();
    sdk->SetCompletionMode(CompletionMode::Immediate);
    int done = 0;
    sdk->ShowInterstitial([&] { ++done; }, false, "a");
    sdk->SetInterstitialConditions(30, 30, 3, 5);
    sdk->ShowInterstitial([&] { ++done; }, false, "b");  // 30 s before the first
    sdk->ShowInterstitial([&] { ++done; }, true, "c");
    // A refused ad completes too. Game flow that waits for the callback would otherwise hang
    // whenever pacing says no.
    EXPECT_EQ(done, 3);
    const auto calls = sdk->callLog().Of("ShowInterstitial");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].Argument("shown"), "true");
    EXPECT_EQ(calls[1].Argument("shown"), "false");
    EXPECT_EQ(calls[2].Argument("shown"), "true");
    EXPECT_EQ(sdk->callLog().Of("SetInterstitialConditions")[0].Text(),
              "SetInterstitialConditions firstDelay=30 between=30 maxGames=3 afterRewarded=5");
}

TEST_F(SdkTest, UnavailableInterstitialIsNotShownButCompletes) {
    sdk->FinishInit();
    sdk->SetCompletionMode(CompletionMode::Immediate);
    sdk->SetInterstitialAvailable(false);
    EXPECT_FALSE(sdk->IsInterstitialAvailable());
    int done = 0;
    // The true lifts only the pacing rules; it cannot conjure up an ad that is not available.
    sdk->ShowInterstitial([&] { ++done; }, true, "core_undo_fs");
    EXPECT_EQ(done, 1);
    EXPECT_EQ(sdk->callLog().Of("ShowInterstitial")[0].Argument("shown"), "false");
}

// --- Banner ---

TEST_F(SdkTest, BannerIsNeverDisplayedWhilePremium) {
    sdk->FinishInit();
    sdk->SetCompletionMode(CompletionMode::Immediate);
    sdk->SetPremium(true);
    int displayed = 0;
    sdk->ShowBanner([&](float) { ++displayed; });
    // While premium the callback is not run at all, so a caller must not wait for it as it may for
    // an interstitial.
    EXPECT_EQ(displayed, 0);
    EXPECT_FALSE(sdk->bannerShown());

    sdk->SetPremium(false);
    float height = 0;
    sdk->ShowBanner([&](float h) { height = h; });
    EXPECT_TRUE(sdk->bannerShown());
    EXPECT_FLOAT_EQ(height, 150.0f);
    sdk->SetPremium(true);  // no-ads bought: the banner goes
    EXPECT_FALSE(sdk->bannerShown());
}

TEST_F(SdkTest, BannerBoughtAwayBeforeItsDeferredDisplayStaysHidden) {
    sdk->FinishInit();
    sdk->SetCompletionMode(CompletionMode::NextFrame);
    int displayed = 0;
    sdk->ShowBanner([&](float) { ++displayed; });
    // Premium arrives between the request and its display, so it must be checked again at
    // delivery; a check in ShowBanner alone would let the banner through.
    sdk->SetPremium(true);
    Steps(2);
    EXPECT_EQ(displayed, 0);
    EXPECT_FALSE(sdk->bannerShown());
}

// --- Purchases, restore, prices, consent ---

struct RecordingDelegate : engine::Component, IPurchaseDelegate {
    std::vector<std::string> answers;
    void OnInitializeSuccess() override {}
    void OnInitializeFailure(const std::string&) override {}
    void OnPurchaseComplete(const std::string& pid) override { answers.push_back("complete " + pid); }
    void OnPurchaseFailure(const std::string& pid, const std::string&, const std::string& tx) override {
        // The suffix records only whether a transaction id came along, as in "failure
        // comkestrunelabbrodix_8 tx", so the tests do not depend on its value.
        answers.push_back("failure " + pid + (tx.empty() ? " no tx" : " tx"));
    }
};

TEST_F(SdkTest, PurchaseAnswersThroughTheDelegateAndNoAdsSetsPremium) {
    sdk->FinishInit();
    sdk->SetCompletionMode(CompletionMode::Immediate);
    auto& d = engine::SceneObject::Create("Store").AddComponent<RecordingDelegate>();
    // The object is passed twice, first as the delegate to call and then as the owner that guards
    // the call.
    sdk->Purchase("comkestrunelabbrodix_7", &d, &d);
    sdk->SetPurchaseOutcome(PurchaseOutcome::Fail);
    sdk->Purchase("comkestrunelabbrodix_8", &d, &d);
    // Checked after one completed and one failed purchase: neither may grant premium, only the
    // completed no-ads product below.
    EXPECT_FALSE(sdk->IsPremium());
    sdk->SetPurchaseOutcome(PurchaseOutcome::Complete);
    sdk->Purchase("comkestrunelabbrodix_noads", &d, &d);
    EXPECT_TRUE(sdk->IsPremium());
    EXPECT_EQ(d.answers, (std::vector<std::string>{"complete comkestrunelabbrodix_7",
                                                    "failure comkestrunelabbrodix_8 tx",
                                                    "complete comkestrunelabbrodix_noads"}));
}

TEST_F(SdkTest, PurchaseAnswerForADestroyedDelegateIsDropped) {
    sdk->FinishInit();
    sdk->SetCompletionMode(CompletionMode::Manual);
    auto& d = engine::SceneObject::Create("Store").AddComponent<RecordingDelegate>();
    sdk->Purchase("comkestrunelabbrodix_7", &d, &d);
    engine::Destroy(&d.gameObject());
    Steps(1);
    // True means that an entry was taken from the queue, not that its callback ran; the log count
    // below shows that this one was dropped.
    EXPECT_TRUE(sdk->CompleteNext());
    EXPECT_EQ(sdk->callLog().Count("CompletionDropped"), 1);
}

TEST_F(SdkTest, RestorePricesConsentAndLanguages) {
    sdk->FinishInit();
    sdk->SetCompletionMode(CompletionMode::Immediate);
    std::vector<RestoreResult> results;
    sdk->RestorePurchases([&](RestoreResult r) { results.push_back(r); });
    sdk->SetRestoreResult(RestoreResult::PurchaseModuleMissing);
    sdk->RestorePurchases([&](RestoreResult r) { results.push_back(r); });
    EXPECT_EQ(results, (std::vector<RestoreResult>{RestoreResult::Success, RestoreResult::PurchaseModuleMissing}));

    EXPECT_EQ(sdk->LocalizedPrice("x"), "");
    sdk->SetLocalizedPrice("x", "1,99 EUR");
    EXPECT_EQ(sdk->LocalizedPrice("x"), "1,99 EUR");

    sdk->ShowConsentSettings();
    EXPECT_EQ(sdk->consentScreensOpened(), 1);

    SimulatedSdkSettings s;
    s.languages = {"en", "de"};
    s.translations = {{"en", "UI_Claim", "Claim"}, {"de", "UI_Claim", "Abholen"}};
    // The new SDK is neither attached nor finished: translation and language changes need no
    // frames and no init.
    sdk = std::make_unique<SimulatedPublisherSdk>(s);
    int changed = 0;
    sdk->OnLanguageChanged([&] { ++changed; });
    EXPECT_EQ(sdk->Translate("UI_Claim"), "Claim");
    // A missing key comes back unchanged, so the gap shows on screen as the key itself and not as
    // blank text.
    EXPECT_EQ(sdk->Translate("UI_Missing"), "UI_Missing");
    sdk->ForceLanguage("de");
    EXPECT_EQ(sdk->Translate("UI_Claim"), "Abholen");
    engine::LogCapture log;
    // An unknown language leaves "de" in place and raises no change event, so the counter stays at
    // the 1 from the switch before.
    sdk->ForceLanguage("xx");
    EXPECT_EQ(sdk->language(), "de");
    EXPECT_EQ(changed, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no language \"xx\""));
}

// --- Cohorts and switches ---

TEST_F(SdkTest, CohortListIndexAndForcing) {
    EXPECT_EQ(sdk->PlayerCohort(), "");
    EXPECT_EQ(sdk->CurrentCohortIndex(), -1);
    sdk->SetPlayerCohort("60_NewBonus");
    // The index counts from 0 in the default list. Replacing the list keeps the chosen cohort, but
    // the name is not in {A, B}, so the index falls back to -1.
    EXPECT_EQ(sdk->CurrentCohortIndex(), 2);
    sdk->SetCohortList({"A", "B"});
    EXPECT_EQ(sdk->CohortNames(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(sdk->CurrentCohortIndex(), -1);
    sdk->SetLogging(true);
    EXPECT_TRUE(sdk->Logging());
    sdk->ShowFpsOverlay(true);
    EXPECT_TRUE(sdk->fpsOverlay());
}

// --- Call log ---

TEST_F(SdkTest, CallLogRecordsFramesAndPrintFoldsRepeatedQueries) {
    sdk->FinishInit();
    Steps(1);
    // The step before the loop makes the first query fall in frame 1. The three queries take
    // frames 1 to 3, and the step after the last one puts GameFinished in frame 4. Equal queries
    // fold into one line even though each lies in a frame of its own.
    for (int i = 0; i < 3; ++i) {
        sdk->IsRewardedAvailable();
        Steps(1);
    }
    sdk->GameFinished(true, 3, "4");
    const std::string printed = sdk->callLog().Print();
    EXPECT_NE(printed.find("frames 1-3: IsRewardedAvailable result=true (x3)"), std::string::npos) << printed;
    EXPECT_NE(printed.find("frame 4: GameFinished 4 complete=true score=3"), std::string::npos) << printed;
}

// --- Presenter ---

struct FakePresenter : IAdPresenter {
    std::function<void(bool)> close;
    std::string placement;
    bool banner = false;
    void Present(AdKind, const std::string& p, std::function<void(bool)> onClosed) override {
        placement = p;
        close = std::move(onClosed);
    }
    bool presenting() const override { return static_cast<bool>(close); }
    void SetBanner(bool visible, float) override { banner = visible; }
    void Close(bool watched) {
        // The callback is taken out and the member cleared before the call, so presenting() is
        // already false if the callback asks or starts another ad. The explicit null is needed
        // because a moved-from std::function has no specified state. Call this only while an ad is
        // up: an empty function throws.
        auto c = std::move(close);
        close = nullptr;
        c(watched);
    }
};

TEST_F(SdkTest, PresentedAdPausesTheGameAndARewardedClosedEarlyEarnsNothing) {
    sdk->FinishInit();
    sdk->SetCompletionMode(CompletionMode::Immediate);
    FakePresenter presenter;
    sdk->SetAdPresenter(&presenter);
    // A scale other than 1 proves that closing the ad restores the earlier value and does not
    // simply set 1.
    engine::Time::SetTimeScale(0.75f);
    std::vector<bool> results;
    sdk->ShowRewarded([&](bool e) { results.push_back(e); }, "core_hint_rv");
    EXPECT_EQ(presenter.placement, "core_hint_rv");
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // A second ad while one is up is refused, not stacked.
    sdk->ShowRewarded([&](bool e) { results.push_back(e); }, "getCoins_rv");
    EXPECT_EQ(results, std::vector<bool>{false});
    presenter.Close(false);
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_EQ(engine::Time::timeScale(), 0.75f);

    sdk->ShowRewarded([&](bool e) { results.push_back(e); }, "core_hint_rv");
    presenter.Close(true);
    EXPECT_EQ(results.back(), true);

    // Watching to the end is not enough: the reward needs both a watched ad and an outcome of
    // Earned.
    sdk->SetRewardedOutcome(RewardedOutcome::NotEarned);
    sdk->ShowRewarded([&](bool e) { results.push_back(e); }, "core_hint_rv");
    presenter.Close(true);
    EXPECT_EQ(results.back(), false) << "an ad that gives no reward stays unearned";

    int done = 0;
    sdk->ShowInterstitial([&] { ++done; }, true, "winLevel_next_fs");
    // Even in immediate mode a presented ad completes only when it closes.
    EXPECT_EQ(done, 0);
    presenter.Close(true);
    EXPECT_EQ(done, 1);

    sdk->ShowBanner([](float) {});
    EXPECT_TRUE(presenter.banner);
    sdk->SetPremium(true);
    EXPECT_FALSE(presenter.banner);
    // The fixture's TearDown leaves the time scale alone, so the 0.75 set above would leak into
    // later tests.
    engine::Time::SetTimeScale(1);
}

// --- Settings asset and locator ---

TEST(SimulatedSdkSettingsTest, ShippedAssetLoadsWithoutErrors) {
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    const SimulatedSdkSettings s = SimulatedSdkSettings::Load();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(s.cohorts.size(), 5u);
    EXPECT_EQ(s.completionMode, CompletionMode::NextFrame);
    EXPECT_FALSE(s.translations.empty());
}

TEST(SimulatedSdkSettingsTest, EnumsByNameAndABrokenAssetFallsBackToDefaults) {
    engine::Log::SetEcho(false);
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("sdksettings-" + std::to_string(::getpid()));
    fs::create_directories(root / "settings");
    engine::Resources::SetContentRoot(root);
    {
        // The stream is a temporary, destroyed at the end of the statement, so the file is flushed
        // and closed before Load reads it.
        std::ofstream(root / "settings/SimulatedSdkSettings.json")
            << R"({"completionMode": "Manual", "rewardedQueue": ["Unavailable", "Earned"], "premium": true})";
        const SimulatedSdkSettings s = SimulatedSdkSettings::Load();
        EXPECT_EQ(s.completionMode, CompletionMode::Manual);
        EXPECT_EQ(s.rewardedQueue, (std::vector<RewardedOutcome>{RewardedOutcome::Unavailable, RewardedOutcome::Earned}));
        EXPECT_TRUE(s.premium);
    }
    {
        std::ofstream(root / "settings/SimulatedSdkSettings.json") << R"({"completionMode": "Sometimes"})";
        engine::LogCapture log;
        const SimulatedSdkSettings s = SimulatedSdkSettings::Load();
        // A name that matches no mode is logged as an error and the default stays, so a typo in
        // the asset does not stop the game from starting.
        EXPECT_EQ(s.completionMode, CompletionMode::NextFrame);
        EXPECT_GT(log.Count(engine::LogLevel::Error), 0);
    }
    // The content root is global and must be put back before the folder is removed, or later tests
    // would look for resources in a deleted place.
    engine::Resources::SetContentRoot({});
    fs::remove_all(root);
}

TEST(PublisherSdkTest, ScopeInstallsAndPutsBack) {
    engine::Log::SetEcho(false);
    SimulatedPublisherSdk a, b;
    {
        PublisherSdk::Scope sa(a);
        // Get returns the innermost scope's SDK. Leaving the inner scope brings back a and not an
        // empty state, so scopes must end in the reverse order of their creation, as nested blocks
        // do.
        EXPECT_EQ(&PublisherSdk::Get(), &a);
        {
            PublisherSdk::Scope sb(b);
            EXPECT_EQ(&PublisherSdk::Get(), &b);
        }
        EXPECT_EQ(&PublisherSdk::Get(), &a);
    }
    EXPECT_FALSE(PublisherSdk::installed());
    engine::LogCapture log;
    // With nothing installed, Get still returns a usable SDK that is ready from the start, so code
    // running without setup needs no null check.
    IPublisherSdk& fallback = PublisherSdk::Get();
    EXPECT_TRUE(fallback.IsInitialized());
    bool earned = false;
    fallback.ShowRewarded([&](bool e) { earned = e; }, "x");
    EXPECT_TRUE(earned) << "the stand-in answers inside the call";
}

}  // namespace
