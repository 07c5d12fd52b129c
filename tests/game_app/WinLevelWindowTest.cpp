// The shipped win window on the game's real root: the bar's arithmetic at set times and its
// cells, the star timeline, and the payout credited exactly once per win whatever the player
// presses and whenever the SDK answers.
#include "tests/game_app/WinWindowFixture.h"
#include "tests/support/ErrorLog.h"

#include "game/App/Closet/ToysClosetController.h"
#include "game/App/ToyInfo.h"
#include "platform/engine/Input/Input.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "platform/engine/Input/InputScript.h"
#include "platform/ui/Core/Label.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

using Brodix::BrodixWinLevelWindow;
using Brodix::WinActiveRV;
using services::CompletionMode;
using services::RewardedOutcome;

// Adds shortcuts to the bar, the label texts and the stars. Tests that need a certain cell write
// _arrowProgress by hand and call Refresh, which puts the arrow there without waiting for the
// clock.
class WinLevelWindowTest : public winwindowtest::WinWindowTest {
protected:
    WinActiveRV& Bar() { return *window->_activeRv; }
    std::string Text(const std::string& path) {
        engine::SceneObject* o = Find(path);
        ui::Label* l = o ? o->GetComponent<ui::Label>() : nullptr;
        // A missing object or label gives this marker, so a comparison fails with a readable text
        // instead of a null dereference.
        return l ? l->text : "<none>";
    }
    int StarsOn() {
        int on = 0;
        // Active needs the whole parent chain to be on, so the count is zero too while the Stars
        // group is hidden.
        for (int i = 0; i < 3; ++i) on += Active("Safe/Panel/Stars/Star" + std::to_string(i) + "/On") ? 1 : 0;
        return on;
    }
};

// ---- The multiplier bar

TEST_F(WinLevelWindowTest, ArrowProgressIsTheEasedPingPongOfTime) {
    struct Row {
        float seconds;
        float progress;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // The phase is seconds times 0.75, folded back after 1: 2 s gives 1.5, which folds to 0.5, and
    // 8/3 s gives 2, which folds to 0. The easing then works on the folded value p. Times that are
    // not finite must give 0, so that the arrow keeps a usable position.
    for (const Row& r : std::vector<Row>{{0, 0},
                                         {1.0f / 3, 0.0625f},   // p = 1/4: 4p^3
                                         {2.0f / 3, 0.5f},      // p = 1/2
                                         {1.0f, 0.9375f},       // p = 3/4: 1 - (2 - 2p)^3 / 2
                                         {4.0f / 3, 1.0f},      // one sweep across
                                         {2.0f, 0.5f},          // on the way back
                                         {8.0f / 3, 0.0f},      // back and forth
                                         {8.0f / 3 + 2.0f / 3, 0.5f},
                                         {std::nanf(""), 0.0f},
                                         {inf, 0.0f},
                                         {-inf, 0.0f}})
        EXPECT_NEAR(WinActiveRV::ProgressAt(r.seconds, 0.75f), r.progress, 1e-4f) << r.seconds;
}

TEST_F(WinLevelWindowTest, BarMovesInGameTimeAndStopsWhileThePauseHoldsIt) {
    ShowWin();
    ASSERT_TRUE(window->shown());
    ASSERT_TRUE(Bar().active);
    const float start = Bar().elapsedTime;
    Steps(40);
    // A step lasts 1/60 s, so 40 steps add about 0.667 s.
    EXPECT_NEAR(Bar().elapsedTime - start, 40.0f / 60.0f, 1e-3f);
    EXPECT_NEAR(Bar()._arrowProgress, WinActiveRV::ProgressAt(Bar().elapsedTime, 0.75f), 1e-5f);
    const float w = Bar()._arrowBounds->rect().width;
    // Progress 0 is the left end of the travel and 1 the right end; at a width of 900, progress
    // 0.25 gives -450 + 225 = -225.
    EXPECT_NEAR(Bar()._arrow->anchoredPosition.x, -w / 2 + w * Bar()._arrowProgress, 1e-3f);
    engine::Time::SetTimeScale(0);
    const float paused = Bar().elapsedTime;
    Steps(30);
    // At time scale 0 a step adds nothing at all, so the comparison can be exact.
    EXPECT_EQ(Bar().elapsedTime, paused);
    // The time scale belongs to the engine and not to the window, so it is put back before the
    // test ends.
    engine::Time::SetTimeScale(1);
}

TEST_F(WinLevelWindowTest, CellUnderTheArrowGivesTheMultiplierAndTheCaptions) {
    ShowWin();
    const int reward = BrodixWinLevelWindow::LevelWinMoney();
    ASSERT_GT(reward, 0);
    // Cells of 176 at x = -360, -180, 0, 180, 360 (X2 X3 X5 X3 X2) over a 900 travel: progress
    // p puts the arrow at -450 + 900 p.
    struct Row {
        float progress;
        int multiplier;
    };
    // A cell reaches 88 to each side of its middle: the one at -360 ends at -272 and the one at
    // -180 starts at -268, so x = -270 lies over neither. There, and at -450, left of the first
    // cell's edge at -448, the multiplier falls back to 2.
    for (const Row& r : std::vector<Row>{{0.5f, 5},
                                         {0.3f, 3},                       // x = -180
                                         {0.9f, 2},                       // x = 360
                                         {(450.0f - 270.0f) / 900.0f, 2},  // the gap at -270
                                         {0.0f, 2},                       // left of every cell
                                         {0.7f, 3}}) {
        // No step runs between this line and the checks, so the clock cannot move the arrow off
        // the chosen spot.
        Bar()._arrowProgress = r.progress;
        Bar().Refresh();
        EXPECT_EQ(Bar().Multiplier(), r.multiplier) << r.progress;
        EXPECT_EQ(Text("Safe/Bottom/Bar/Claim/Caption"), "Claim X" + std::to_string(r.multiplier)) << r.progress;
        // The extra line shows what the multiplier adds to the plain reward: at X5 a reward of 10
        // would read +40.
        EXPECT_EQ(Text("Safe/Bottom/Bar/Claim/Extra"), "+" + std::to_string(reward * (r.multiplier - 1))) << r.progress;
    }
}

TEST_F(WinLevelWindowTest, MultiplierChangedOnlyOnAChange) {
    ShowWin();
    std::vector<int> changes;
    // Five refreshes give three events: 0.5 and 0.51 are x = 0 and 9, both over X5, and 0.3 and
    // 0.31 are x = -180 and -171, both over X3. The last position lies left of the cells and falls
    // back to 2.
    Bar().MultiplierChanged.Add([&](int m) { changes.push_back(m); });
    for (float p : {0.5f, 0.51f, 0.3f, 0.31f, 0.0f})
        Bar()._arrowProgress = p, Bar().Refresh();
    EXPECT_EQ(changes, (std::vector<int>{5, 3, 2}));
}

TEST_F(WinLevelWindowTest, ABarPressActsAtTouchDown) {
    // The press here comes from a pointer script and not from a direct call of the handler, so the
    // scene needs an event system to carry it to the button.
    engine::Instantiate(engine::Resources::LoadTemplate("templates/ui/EventSystem"));
    ShowWin();
    RunSeconds(1.2f);
    ASSERT_TRUE(Bar().active);
    const auto c = ui::RectTransform::Of(*Find("Safe/Bottom/Bar/Claim"))->GetWorldCorners();
    const glm::vec2 centre = (glm::vec2(c[0]) + glm::vec2(c[2])) * 0.5f;
    auto down = std::make_shared<engine::InputScript>();
    down->Pointer(0, 0, engine::TouchPhase::Began, centre);
    engine::Input::RunScript(down);
    Steps(2);
    // Checked before the Ended script runs, so a button that acted on release would fail here.
    EXPECT_FALSE(Bar().active) << "the arrow stops on the touch itself";
    EXPECT_TRUE(window->buttonPressed());
    auto up = std::make_shared<engine::InputScript>();
    up->Pointer(0, 0, engine::TouchPhase::Ended, centre);
    engine::Input::RunScript(up);
    RunSeconds(4.0f);
    // The arrow stops wherever the clock had brought it, so the expected sum is worked out from
    // the multiplier the bar ended on.
    EXPECT_EQ(Coins(), BrodixWinLevelWindow::Multiplied(Bar().Multiplier()));
    EXPECT_EQ(closes, 1);
}

// ---- The star timeline

TEST_F(WinLevelWindowTest, StarsAppearOneByOneAfterTheButtons) {
    ShowWin(3);
    // Star i comes on at 0.2 + 0.3 i seconds after the window shows; the buttons with the first.
    struct Row {
        float at;  // seconds since shown
        bool buttons;
        int stars;
    };
    // ShowWin has already run one step, so one frame of the timeline is gone when the waiting
    // starts.
    float now = 1.0f / 60.0f;
    // Stars are due at 0.2, 0.5 and 0.8 s. The rows at 0.25, 0.55 and 0.85 look just after each of
    // them, and the one at 0.45 just before the second.
    for (const Row& r : std::vector<Row>{{0.1f, false, 0}, {0.25f, true, 1}, {0.45f, true, 1},
                                         {0.55f, true, 2}, {0.85f, true, 3}, {2.0f, true, 3}}) {
        RunSeconds(r.at - now);
        now = r.at;
        EXPECT_EQ(Active("Safe/Bottom/Buttons"), r.buttons) << r.at;
        EXPECT_EQ(StarsOn(), r.stars) << r.at;
    }
}

TEST_F(WinLevelWindowTest, StarsAndRestartFollowTheStarsWon) {
    for (int stars : {1, 2, 3}) {
        ShowWin(stars);
        RunSeconds(1.5f);
        EXPECT_EQ(StarsOn(), stars) << stars;
        EXPECT_EQ(Active("Safe/Bottom/Buttons/Restart"), stars < 3) << stars;
        EXPECT_TRUE(Active("Safe/Bottom/Buttons/NoThanks")) << "after the no-thanks delay, " << stars;
        // Closing makes the next round a new showing, so the timeline runs afresh with its own
        // number of stars.
        window->Close();
    }
}

TEST_F(WinLevelWindowTest, NoThanksWaitsForItsDelayInRealTime) {
    config->noThanksDelay = 1.0f;
    ShowWin();
    // 0.9 s is some 54 frames, short of the 60 the delay takes; the 12 or so run below go past it.
    RunSeconds(0.9f);
    EXPECT_FALSE(Active("Safe/Bottom/Buttons/NoThanks"));
    RunSeconds(0.2f);
    EXPECT_TRUE(Active("Safe/Bottom/Buttons/NoThanks"));
}

TEST_F(WinLevelWindowTest, TitleNamesTheLevelOrTheBonusLevel) {
    ShowWin();
    // The title joins a name, a space, the translated word and an exclamation mark, so an empty
    // name leaves the leading space. The translations are the ones the fixture gives the SDK.
    EXPECT_EQ(Text("Safe/Panel/Ribbon/Title"), " Completed!");  // the counting view names no level
    window->Close();
    levels->isBonusLevel = true;
    ShowWin();
    EXPECT_EQ(Text("Safe/Panel/Ribbon/Title"), "Bonus Level Completed!");
}

TEST_F(WinLevelWindowTest, ClosetModeHidesTheStarsAndShowsHomeOnceAToyWasPlayed) {
    config->useCloset = true;
    ShowWin();
    RunSeconds(1.5f);
    EXPECT_FALSE(Active("Safe/Panel/Stars"));
    EXPECT_FALSE(Active("Safe/Home")) << "no toy played yet";
    window->Close();
    // The first showing was closed without a payout, but its close was counted.
    closes = 0;

    namespace ECSUtils = KestruneTools::ECSGame::ECSUtils;
    // One entry in this buffer is enough for Home to appear on the next showing, so it is added
    // before ShowWin.
    ECSUtils::GetBuffer<Brodix::ToyInfo>(Brodix::ToysClosetController::e()).Add(Brodix::ToyInfo{false, 2, 77});
    ShowWin();
    ui::Button* home = window->_homeButton.get();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(Active("Safe/Home"));
    EXPECT_FALSE(home->interactable) << "until the no-thanks delay";
    RunSeconds(1.1f);
    EXPECT_TRUE(home->interactable);
    home->onClick.Invoke();  // acts as no thanks
    RunSeconds(3.0f);
    EXPECT_EQ(Coins(), BrodixWinLevelWindow::LevelWinMoney());
    EXPECT_EQ(closes, 1);
}

// ---- One payout per win

enum class Choice { NoThanks, Next, X2, Bar };

// One scenario of the payout table. The name becomes the end of the test's name, so it has to be
// unique and may hold only letters, digits and underscores.
struct PayoutRow {
    const char* name;
    Choice choice;
    CompletionMode mode;
    bool fsBeforeWinScreen;
};

// Presses go straight to the handlers, past any hidden or disabled button. What keeps the payout
// single is therefore the window's own state and not the look of its buttons.
class WinPayoutTest : public WinLevelWindowTest, public ::testing::WithParamInterface<PayoutRow> {
protected:
    void Press(Choice c) {
        switch (c) {
            case Choice::NoThanks: window->OnNoThanksClicked(); break;
            case Choice::Next: window->NextPressed(); break;
            case Choice::X2: window->OnX2Clicked(); break;
            case Choice::Bar: Bar().OnButtonClicked(); break;
        }
    }
    // Presses every button twice more and lets pending SDK answers arrive.
    void PressEverything() {
        for (int i = 0; i < 2; ++i)
            for (Choice c : {Choice::NoThanks, Choice::Next, Choice::X2, Choice::Bar}) Press(c);
        // Restart comes last and must lose to a payout that has begun: it may neither set
        // RestartPressed nor close the window a second time.
        window->RestartClick();
    }
};

TEST_P(WinPayoutTest, CreditedExactlyOnceAndTheLevelAdvancesOnce) {
    const PayoutRow& row = GetParam();
    config->fsBeforeWinScreen = row.fsBeforeWinScreen;
    // Set before ShowWin, because an interstitial ahead of the window is already answered in this
    // mode.
    sdk->SetCompletionMode(row.mode);
    const int startIndex = Index();
    ShowWin();
    sdk->CompleteAll();  // the interstitial before the window, when asked for
    Steps(1);
    ASSERT_TRUE(window->shown()) << row.name;
    RunSeconds(1.2f);
    int multiplier = 1;
    if (row.choice == Choice::Bar) {
        Bar()._arrowProgress = 0.5f;  // over the X5 cell
        Bar().Refresh();
        multiplier = 5;
    }
    if (row.choice == Choice::X2) multiplier = 2;
    // Taken before the press, so the expected sum cannot change with the level index that the
    // payout moves on.
    const int reward = BrodixWinLevelWindow::LevelWinMoney();
    Press(row.choice);
    PressEverything();  // a double press of everything while the first press waits
    RunSeconds(1.1f);   // the bar's second before its video
    PressEverything();
    // Each round answers what is waiting, presses everything again and lets a second pass, so a
    // call that follows from one answer gets its own answer in the next round.
    for (int i = 0; i < 6; ++i) {
        sdk->CompleteAll();
        PressEverything();
        RunSeconds(1.0f);
    }
    EXPECT_EQ(Coins(), reward * multiplier) << row.name;
    EXPECT_EQ(Index(), startIndex + 1) << row.name;
    EXPECT_EQ(closes, 1) << row.name;
    EXPECT_FALSE(window->shown()) << row.name;
    EXPECT_FALSE(window->RestartPressed) << row.name;
    // The conditional binds looser than the || before it, so this reads as one video for X2 or the
    // bar and none for the other choices.
    EXPECT_EQ(Calls("ShowRewarded"), row.choice == Choice::X2 || row.choice == Choice::Bar ? 1 : 0) << row.name;
    // Late answers after the close change nothing.
    sdk->CompleteAll();
    RunSeconds(3.0f);
    EXPECT_EQ(Coins(), reward * multiplier) << row.name;
    EXPECT_EQ(Index(), startIndex + 1) << row.name;
    EXPECT_EQ(closes, 1) << row.name;
}

// Manual rows hold an answer back until CompleteAll, so the extra presses land while a call waits;
// Immediate rows answer as soon as the call is made, so the presses meet a payout already under
// way. Every choice has a Manual row.
INSTANTIATE_TEST_SUITE_P(
    Choices, WinPayoutTest,
    ::testing::Values(PayoutRow{"NoThanksImmediate", Choice::NoThanks, CompletionMode::Immediate, false},
                      PayoutRow{"NoThanksDeferred", Choice::NoThanks, CompletionMode::Manual, false},
                      PayoutRow{"NextDeferred", Choice::Next, CompletionMode::Manual, false},
                      PayoutRow{"NextDeferredFsBefore", Choice::Next, CompletionMode::Manual, true},
                      PayoutRow{"X2Immediate", Choice::X2, CompletionMode::Immediate, true},
                      PayoutRow{"X2Deferred", Choice::X2, CompletionMode::Manual, false},
                      PayoutRow{"BarImmediate", Choice::Bar, CompletionMode::Immediate, true},
                      PayoutRow{"BarDeferred", Choice::Bar, CompletionMode::Manual, false},
                      PayoutRow{"BarNextFrame", Choice::Bar, CompletionMode::NextFrame, false}),
    [](const ::testing::TestParamInfo<PayoutRow>& info) { return std::string(info.param.name); });

TEST_F(WinLevelWindowTest, InterstitialsAroundTheWindowFollowFsBeforeWinScreen) {
    struct Row {
        bool fsBefore;
        Choice choice;
        std::vector<std::string> interstitials;
    };
    // In these rows an interstitial comes either before the window or after the button, not both,
    // and X2 brings none.
    for (const Row& r : std::vector<Row>{
             {true, Choice::NoThanks, {"winLevel_fs_beforeShown"}},
             {false, Choice::NoThanks, {"winLevel_noThanks_fs"}},
             {false, Choice::Next, {"winLevel_next_fs"}},
             {false, Choice::X2, {}},
         }) {
        config->fsBeforeWinScreen = r.fsBefore;
        // The log and the close count would run on from row to row. Both start afresh before
        // ShowWin, which may itself show the first interstitial.
        sdk->callLog().Clear();
        closes = 0;
        ShowWin();
        RunSeconds(1.2f);
        if (r.choice == Choice::NoThanks) window->OnNoThanksClicked();
        if (r.choice == Choice::Next) window->NextPressed();
        if (r.choice == Choice::X2) window->OnX2Clicked();
        RunSeconds(3.0f);
        std::vector<std::string> shown;
        for (const std::string& t : sdk->callLog().Texts({"ShowInterstitial"}))
            for (const char* p : {"winLevel_fs_beforeShown", "winLevel_noThanks_fs", "winLevel_next_fs"})
                if (t.find(p) != std::string::npos) shown.push_back(p);
        EXPECT_EQ(shown, r.interstitials) << r.fsBefore << " " << static_cast<int>(r.choice);
        EXPECT_EQ(closes, 1);
    }
}

TEST_F(WinLevelWindowTest, AVideoNotEarnedLeavesTheOfferOpen) {
    sdk->SetRewardedOutcome(RewardedOutcome::NotEarned);
    ShowWin();
    RunSeconds(1.2f);
    window->OnX2Clicked();
    // The SDK answers at once here, so the refusal has come back before this line and the buttons
    // are free again.
    EXPECT_FALSE(window->buttonPressed());
    EXPECT_FALSE(window->payoutStarted());
    Bar()._arrowProgress = 0.5f;
    Bar().Refresh();
    Bar().OnButtonClicked();
    // The bar waits a second before its video, so the refusal arrives during this run.
    RunSeconds(1.2f);
    EXPECT_FALSE(Active("Safe/Bottom/Bar")) << "the bar stays hidden";
    EXPECT_TRUE(Active("Safe/Bottom/Buttons/NoThanks"));
    EXPECT_EQ(Coins(), 0);
    // The two refused videos must not use up the single payout: a plain no thanks still pays the
    // reward once.
    window->OnNoThanksClicked();
    RunSeconds(3.0f);
    EXPECT_EQ(Coins(), BrodixWinLevelWindow::LevelWinMoney());
    EXPECT_EQ(closes, 1);
}

TEST_F(WinLevelWindowTest, ABonusLevelsPayoutNeverMovesTheRegularIndex) {
    levels->isBonusLevel = true;
    const int start = Index();
    ShowWin();
    RunSeconds(1.2f);
    window->OnNoThanksClicked();
    RunSeconds(3.0f);
    EXPECT_EQ(Index(), start);
    EXPECT_EQ(Coins(), BrodixWinLevelWindow::LevelWinMoney());
    EXPECT_EQ(closes, 1);
}

// ---- Restart and answers that come late

TEST_F(WinLevelWindowTest, RestartClosesWithItsFlagAndNoPayout) {
    ShowWin(2);
    RunSeconds(1.2f);
    const int start = Index();
    window->RestartClick();
    EXPECT_TRUE(window->RestartPressed);
    // With immediate answers the close happens inside RestartClick, so no step is needed before
    // the checks.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Index(), start);
}

TEST_F(WinLevelWindowTest, DeferredRestartIsPressedOnceAndALateAnswerLeavesTheNextShowingAlone) {
    config->fsBeforeWinScreen = true;
    sdk->SetCompletionMode(CompletionMode::Manual);
    ShowWin(2);
    sdk->CompleteAll();  // the interstitial before the window
    RunSeconds(1.2f);
    // Drops the entry of the interstitial before the window, so the count below sees the restart's
    // alone.
    sdk->callLog().Clear();
    window->RestartClick();
    window->RestartClick();
    window->OnNoThanksClicked();  // the guard holds while the restart waits
    EXPECT_EQ(Calls("ShowInterstitial"), 1);
    EXPECT_EQ(sdk->PendingCount(), 1);
    EXPECT_FALSE(window->payoutStarted());
    // The window goes away and a later win shows it again before the SDK answers.
    window->Close();
    closes = 0;
    ShowWin(2);
    // Answers go out in the order of the calls, so the restart of the closed showing is answered
    // first. It must neither close the new showing nor set its flag.
    sdk->CompleteNext();  // the old restart's answer
    sdk->CompleteNext();  // the new showing's interstitial
    Steps(1);
    EXPECT_TRUE(window->shown());
    EXPECT_FALSE(window->RestartPressed);
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(window->buttonPressed());
}

TEST_F(WinLevelWindowTest, AnAnswerForADestroyedWindowIsDropped) {
    sdk->SetCompletionMode(CompletionMode::Manual);
    ShowWin();
    RunSeconds(1.2f);
    window->OnX2Clicked();
    engine::Destroy(&window->gameObject());
    // The step lets the destruction go through. From here on the window pointer is dead, so the
    // rest uses only the SDK and the money controller.
    Steps(1);
    testsupport::ErrorLog errors;
    sdk->CompleteAll();
    RunSeconds(3.0f);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(WinLevelWindowTest, ShowingAgainBeforeTheFirstInterstitialAnswersShowsOnce) {
    config->fsBeforeWinScreen = true;
    sdk->SetCompletionMode(CompletionMode::Manual);
    ShowWin();
    ShowWin();
    // Each ShowWin asked for its own interstitial, and neither has been answered yet.
    EXPECT_EQ(sdk->PendingCount(), 2);
    sdk->CompleteAll();
    Steps(1);
    EXPECT_TRUE(window->shown());
    RunSeconds(1.2f);
    window->OnNoThanksClicked();
    sdk->CompleteAll();
    RunSeconds(3.0f);
    EXPECT_EQ(closes, 1) << "only the handler of the second showing is left";
    EXPECT_EQ(Coins(), BrodixWinLevelWindow::LevelWinMoney());
}

}  // namespace
