// The desktop's ad overlay on a real canvas, headless: the modal ad with its placement,
// countdown, skip and close buttons, the paused game clock, the rewarded result of a skip and
// of a watched ad, the banner strip (never while premium), and an ad whose view goes away.
#include "platform/services/SimulatedAdOverlay.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "platform/services/SimulatedPublisherSdk.h"
#include "platform/ui/Core/Canvas.h"
#include "platform/ui/Core/Image.h"
#include "platform/ui/Core/Label.h"
#include "platform/ui/Core/RectTransform.h"
#include "platform/ui/Events/EventSystem.h"
#include "platform/ui/Widgets/Button.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace services;

// Each test gets its own engine, overlay and simulated SDK, driven by hand one frame at a time. A
// show call goes to the SDK, which hands the placement to the overlay and pauses the game clock; a
// button press or the loss of the view ends the ad, and the SDK then answers the test's callback
// and lets the clock run again. Results land in locals of the test body, so each test checks both
// the answer and how often it came.
class AdOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        // Half a second per frame makes the 2 s countdown given to the overlay below last four
        // frames, whatever the speed of the machine.
        engine::Time::SetFixedFrameDelta(0.5f);
        engine::Application::SetScreenProvider([] {
            engine::ScreenInfo s;
            s.width = 540;
            s.height = 960;
            // The safe area covers the whole 540x960 screen, so no inset shifts the layout and the
            // centre is (270, 480), the point TopAtCentre probes.
            s.safeArea = {0, 0, 540, 960};
            return s;
        });
        eng = std::make_unique<engine::Engine>();
        overlay = std::make_unique<SimulatedAdOverlay>(2.0f);
        sdk = std::make_unique<SimulatedPublisherSdk>();
        sdk->AttachTo(*eng);
        // With immediate completion the answer comes inside the button press, so the tests can
        // check it without stepping another frame.
        sdk->SetCompletionMode(CompletionMode::Immediate);
        sdk->SetAdPresenter(overlay.get());
        sdk->FinishInit();
        // A game button under the overlay.
        auto& canvas = engine::SceneObject::Create("GameCanvas").AddComponent<ui::Canvas>();
        auto& r = engine::SceneObject::Create("GameButton", &canvas.transform()).AddComponent<ui::RectTransform>();
        // Large enough to cover the screen centre, so a raycast there finds this button whenever
        // no ad lies over it.
        r.sizeDelta = {600, 600};
        r.gameObject().AddComponent<ui::Image>();
        gameButton = &r.gameObject();
        eng->Step();
    }
    void TearDown() override {
        // The SDK goes first because it holds a plain pointer to the overlay and is attached to
        // the engine; the engine outlives both.
        sdk.reset();
        overlay.reset();
        eng.reset();
        engine::Time::SetFixedFrameDelta(0);
        // Frame delta and time scale are global. A test may end with an ad still up and the clock
        // at 0, which would freeze the next test.
        engine::Time::SetTimeScale(1);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) eng->Step();
    }
    // Dereferences the overlay's view unchecked, so something must have been shown first. Fetch it
    // anew after an ad ends: a destroyed view is replaced by another object.
    SimulatedAdOverlayView& View() { return *overlay->view(); }
    engine::SceneObject* TopAtCentre() { return ui::EventSystem::RaycastFirst({270, 480}).gameObject.get(); }

    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<SimulatedAdOverlay> overlay;
    std::unique_ptr<SimulatedPublisherSdk> sdk;
    engine::SceneObject* gameButton = nullptr;
};

TEST_F(AdOverlayTest, RewardedAdSkippedDuringItsCountdownEarnsNothing) {
    EXPECT_EQ(TopAtCentre(), gameButton);
    std::vector<bool> results;
    sdk->ShowRewarded([&](bool e) { results.push_back(e); }, "core_hint_rv");
    // One frame takes 0.5 s off the countdown, yet the label still reads 2, so it shows whole
    // seconds and not the exact rest.
    Steps(1);
    ASSERT_TRUE(View().showing());
    EXPECT_EQ(View().title()->text, "AD: core_hint_rv");
    EXPECT_EQ(View().countdown()->text, "2");
    EXPECT_FALSE(View().closeButton()->gameObject().activeSelf()) << "no close button before the countdown ends";
    EXPECT_TRUE(View().skipButton()->gameObject().activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the game is paused under the ad";
    EXPECT_NE(TopAtCentre(), gameButton) << "the ad takes every touch";
    // The press closes the ad, answers false and restores the time scale in one call. Only the
    // raycast further down waits for another frame.
    View().skipButton()->Press();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(View().showing());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    Steps(1);
    EXPECT_EQ(TopAtCentre(), gameButton);
}

TEST_F(AdOverlayTest, RewardedAdWatchedToTheEndIsClosedWithItsReward) {
    std::vector<bool> results;
    sdk->ShowRewarded([&](bool e) { results.push_back(e); }, "getCoins_rv");
    Steps(1);
    View().closeButton()->Press();  // hidden: a press does nothing yet
    EXPECT_TRUE(results.empty());
    // The countdown must run on unscaled time: at time scale 0 a countdown on the game clock would
    // never end and the close button would never appear.
    Steps(4);  // 2 s of real time, while the game clock stands still
    EXPECT_EQ(View().countdown()->text, "Reward earned");
    EXPECT_TRUE(View().closeButton()->gameObject().activeSelf());
    EXPECT_FALSE(View().skipButton()->gameObject().activeSelf());
    View().closeButton()->Press();
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(AdOverlayTest, InterstitialOffersOnlyTheCloseButtonAfterItsCountdown) {
    int done = 0;
    // The true lets the ad ignore the pacing rules, so the test depends on the overlay alone.
    sdk->ShowInterstitial([&] { ++done; }, true, "winLevel_restart_fs");
    Steps(1);
    EXPECT_EQ(View().title()->text, "AD: winLevel_restart_fs");
    EXPECT_FALSE(View().skipButton()->gameObject().activeSelf());
    EXPECT_FALSE(View().closeButton()->gameObject().activeSelf());
    Steps(4);
    ASSERT_TRUE(View().closeButton()->gameObject().activeSelf());
    View().closeButton()->Press();
    // The second press finds the ad already finished and must not complete it again, hence exactly
    // one completion.
    View().closeButton()->Press();
    EXPECT_EQ(done, 1);
}

TEST_F(AdOverlayTest, BannerStripShowsAtTheBottomAndNeverWhilePremium) {
    sdk->ShowBanner([](float) {});
    Steps(1);
    ASSERT_NE(View().banner(), nullptr);
    EXPECT_TRUE(View().banner()->activeSelf());
    EXPECT_NE(ui::EventSystem::RaycastFirst({270, 10}).gameObject.get(), gameButton);
    // Going premium hides the strip inside the call, with no frame in between, and the later
    // ShowBanner must not bring it back.
    sdk->SetPremium(true);
    EXPECT_FALSE(View().banner()->activeSelf());
    sdk->ShowBanner([](float) {});
    EXPECT_FALSE(View().banner()->activeSelf());
}

TEST_F(AdOverlayTest, AdWhoseViewIsDestroyedEndsOnceUnwatchedAndUnpauses) {
    std::vector<bool> results;
    sdk->ShowRewarded([&](bool e) { results.push_back(e); }, "specialLevel_rv");
    Steps(1);
    // Destroy only marks the object; it goes during the next frame. The overlay must then end the
    // ad itself, or the callback would never come and the game would stay paused.
    engine::Destroy(&View().gameObject());
    Steps(1);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // The next ad builds a fresh view.
    sdk->ShowRewarded([&](bool e) { results.push_back(e); }, "specialLevel_rv");
    Steps(1);
    EXPECT_TRUE(overlay->presenting());
}

}  // namespace
