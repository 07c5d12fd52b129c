// The level-flow screens on a real root: main menu, win window (stars, reward, payout), lose
// window, reward counter, in-level panel and the progress-skin reward and unlock windows.
#include "tests/support/FrameworkViewsFixture.h"
#include "toolkit/ECSGame/Levels/CoreGameView.h"
#include "toolkit/ECSGame/Levels/LoseLevelWindow.h"
#include "toolkit/ECSGame/Levels/MainMenuWindow.h"
#include "toolkit/ECSGame/Levels/PointerDownTrigger.h"
#include "toolkit/ECSGame/Levels/RegisterLevelFlowViews.h"
#include "toolkit/ECSGame/Levels/RewardProgressWindow.h"
#include "toolkit/ECSGame/Levels/UnlockProgressSkinWindow.h"
#include "toolkit/ECSGame/Levels/WinLevelWindow.h"
#include "toolkit/ECSGame/Locations/LevelBasedView.h"
#include "toolkit/ECSGame/Skins/SkinsWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace fwviews;
using namespace KestruneTools::ECSGame::Levels;

class LevelFlowTest : public FrameworkViewsTest {
protected:
    void RegisterViews(reflect::Registry& reg) override { RegisterLevelFlowViews(reg); }

    // Builds a window under the window manager's object. The tests call it before StartRoot(), so
    // the windows are in place when the root starts.
    template <class W>
    W& AddWindow(const std::string& name, const std::function<void(W&)>& configure = {}) {
        engine::SceneObject& o = engine::SceneObject::Create(name, &managerObject->transform());
        o.AddComponent<ui::RectTransform>();
        // Switched off before the component is added, so configure fills the fields while the
        // window is still hidden; Show turns it on later.
        o.SetActive(false);
        W& w = o.AddComponent<W>();
        if (configure) configure(w);
        return w;
    }
    engine::SceneObject& Child(engine::Component& c, const std::string& name) {
        return engine::SceneObject::Create(name, &c.transform());
    }
    // A label refreshed by the level view. Tests write a marker text into it and check that the
    // marker is gone, which proves a refresh took place.
    ui::Label& AddCaption() {
        engine::SceneObject& o = engine::SceneObject::Create("Caption", &canvas->transform());
        ui::Label& l = o.AddComponent<ui::Label>();
        o.AddComponent<LevelBasedView>().levelText = &l;
        return l;
    }
    // With onDown set, the play button reacts to the touch itself instead of the finished click.
    MainMenuWindow& AddMenu(bool onDown = false) {
        return AddWindow<MainMenuWindow>("Menu", [&](MainMenuWindow& m) {
            m._buttonPlay = &Child(m, "Play").AddComponent<ui::Button>();
            m.playOnButtonDown = onDown;
            m._buttonCustomization = &Child(m, "Skins").AddComponent<ui::Button>();
        });
    }
    // The level number (index + 1) is the location name of the fixture's count view.
    static int Index() { return LocationsController::currLocationInd(); }
};

TEST_F(LevelFlowTest, MainMenuPlaysTheLevel) {
    ui::Label& caption = AddCaption();
    MainMenuWindow& menu = AddMenu();
    FwRoot& r = StartRoot();
    // The level is won first, so the inMenu state checked below comes from showing the menu.
    r.levels->DoWin();
    caption.SetText("old");
    MainMenuWindow::Show();
    EXPECT_TRUE(menu.shown());
    EXPECT_EQ(WinnableLocationsController::state(), Level::State::inMenu);
    EXPECT_EQ(caption.text, "") << "the count view names no location";
    menu._buttonPlay->Press();
    EXPECT_FALSE(menu.shown());
    EXPECT_EQ(WinnableLocationsController::state(), Level::State::playing);
}

TEST_F(LevelFlowTest, PlayOnTouchDown) {
    MainMenuWindow& menu = AddMenu(true);
    StartRoot();
    MainMenuWindow::Show();
    // AddMenu adds no trigger, so the one found here was put on the button by the menu because of
    // playOnButtonDown.
    auto* trigger = menu._buttonPlay->GetComponent<PointerDownTrigger>();
    ASSERT_TRUE(trigger);
    menu._buttonPlay->Press();  // a click does not play: the touch does
    EXPECT_EQ(WinnableLocationsController::state(), Level::State::inMenu);
    ui::PointerEventData down;
    trigger->OnPointerDown(down);
    EXPECT_EQ(WinnableLocationsController::state(), Level::State::playing);
}

class WinWindowTest : public LevelFlowTest {
protected:
    WinLevelWindow& AddWin() {
        return AddWindow<WinLevelWindow>("Win", [&](WinLevelWindow& w) {
            w.buttonsParent = &Child(w, "Buttons");
            // Sits under the buttons' parent, so hiding that parent hides this button with it.
            w.nextLevelButton = &engine::SceneObject::Create("Next", &w.buttonsParent->transform()).AddComponent<ui::Button>();
            w.shownTextLabel = &Child(w, "Text").AddComponent<ui::Label>();
            engine::SceneObject& reward = Child(w, "Reward");
            auto& rv = reward.AddComponent<GainedRewardView>();
            rv.rewardText = &reward.AddComponent<ui::Label>();
            w.rewardView = &rv;
            engine::SceneObject& stars = Child(w, "Stars");
            // Just the parent is given; the stars list stays empty here, and the window collects
            // the StarViews under it by itself.
            w.starsParent = &stars.transform();
            for (int i = 0; i < 3; ++i) {
                engine::SceneObject& s = engine::SceneObject::Create("Star" + std::to_string(i), &stars.transform());
                auto& star = s.AddComponent<StarView>();
                // Shape and burst are children of their own, so each can be hidden while the
                // star's object stays active.
                star.starParent = &engine::SceneObject::Create("Shape", &s.transform());
                star.particles = &engine::SceneObject::Create("Burst", &s.transform());
            }
        });
    }
    // Valid only after the window has collected its stars, which the tests ensure by showing it
    // first.
    StarView& Star(WinLevelWindow& w, int i) { return *w.stars[i]; }
};

TEST_F(WinWindowTest, StarsPopInOneAfterTheOther) {
    WinLevelWindow& win = AddWin();
    FwRoot& r = StartRoot();
    // Two of three stars, so the third is a control that must stay hidden to the end.
    r.levels->stars = 2;
    r.levels->winMoney = 30;
    // Clears what start-up may have caused; the counts below are running totals from here: 1 on
    // showing, 2 with the light one, 5 at the end.
    ResetVibrations();
    KestruneTools::UI::Window::Show<WinLevelWindow>();
    ASSERT_EQ(win.stars.size(), 3u) << "found under the stars parent";
    EXPECT_EQ(win.shownTextLabel->text, "\nCOMPLETED!");
    EXPECT_EQ(win.rewardView->rewardText->text, "30");
    EXPECT_FALSE(win.buttonsParent->activeSelf());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Star(win, i).starParent->activeSelf());
    EXPECT_EQ(vibrations(), 1) << "the end-of-level vibration";

    // After the 0.2 s delay: the buttons, a light vibration and the first star.
    ASSERT_TRUE(StepUntil([&] { return win.buttonsParent->activeSelf(); }, 30));
    EXPECT_EQ(vibrations(), 2);
    EXPECT_TRUE(Star(win, 0).starParent->activeSelf());
    EXPECT_FALSE(Star(win, 1).starParent->activeSelf());
    EXPECT_GT(Star(win, 0).transform().localScale().x, 1.5f) << "popping in from large";
    // A third of a second: enough for the first star to finish its pop and for the second to
    // appear.
    Steps(20);
    EXPECT_TRUE(Star(win, 1).starParent->activeSelf());
    EXPECT_FALSE(Star(win, 2).starParent->activeSelf());
    EXPECT_TRUE(Star(win, 0).particles->activeSelf()) << "the burst after the pop";
    EXPECT_NEAR(Star(win, 0).transform().localScale().x, 1, 1e-3);
    // Long enough for a third star to have come if one were due.
    Steps(40);
    EXPECT_FALSE(Star(win, 2).starParent->activeSelf());
    EXPECT_EQ(vibrations(), 5) << "three vibrations follow the light one";
}

TEST_F(WinWindowTest, TheRoutineGoesOnWhenTheWindowIsHiddenAndStopsWhenItIsGone) {
    WinLevelWindow& win = AddWin();
    StartRoot();
    KestruneTools::UI::Window::Show<WinLevelWindow>();
    // Hidden at once, before the 0.2 s delay is over. The 15 frames that follow, 0.25 s, pass that
    // delay, so the star can only come from a routine that outlived the hiding.
    win.SetShown(false);
    Steps(15);
    EXPECT_TRUE(Star(win, 0).starParent->activeSelf()) << "hidden, the routine ran on";
    KestruneTools::UI::Window::Show<WinLevelWindow>();
    // Destroyed while the routine of the second showing is still waiting. If it went on, the next
    // 60 frames would have it touch a window that no longer exists.
    engine::Destroy(&win.gameObject());
    EXPECT_NO_FATAL_FAILURE(Steps(60));
}

TEST_F(WinWindowTest, PayoutSplitsTheRewardOverTheCoins) {
    WinLevelWindow& win = AddWin();
    MainMenuWindow& menu = AddMenu();
    FwRoot& r = StartRoot();
    r.levels->winMoney = 50;
    win.PreparePayout(15);
    // 50 / 15 is 3.33 and is rounded up: 15 coins of 3 would pay just 45.
    EXPECT_EQ(win.moneyPerCoin, 4);
    std::vector<double> paid;
    for (int i = 0; i < 15; ++i) {
        // Measures what this one coin added, so the list shows the split and not merely the right
        // total.
        const double before = r.money->amount();
        win.OnCoinDisposed();
        paid.push_back(r.money->amount() - before);
    }
    // Twelve coins of 4 make 48, the thirteenth pays the 2 that remain and the last two pay
    // nothing, so rounding up does not overpay.
    std::vector<double> want(12, 4);
    want.insert(want.end(), {2, 0, 0});
    EXPECT_EQ(paid, want);
    EXPECT_EQ(r.money->amount(), 50);
    EXPECT_EQ(win.moneyAdded, 50);
    // The buttons go away once the payout begins, which keeps a second press from starting
    // another.
    EXPECT_FALSE(win.buttonsParent->activeSelf());
    // Without a coin burst the reward is one coin.
    engine::LogCapture log;
    win.NextPressed();
    EXPECT_EQ(win.moneyPerCoin, 50);

    win.SetShown(true);
    // The level has to be won for the end of the payout to move on from index 0 to 1.
    r.levels->DoWin();
    win.OnSoakingFinished();
    EXPECT_FALSE(win.shown());
    EXPECT_EQ(Index(), 1);
    EXPECT_TRUE(menu.shown());
}

TEST_F(WinWindowTest, RewardCountsUpAndEndsOnTheReward) {
    WinLevelWindow& win = AddWin();
    StartRoot();
    GainedRewardView& view = *win.rewardView;
    win.gameObject().SetActive(true);
    // Activating the window may start work of its own; a second of frames lets that run out before
    // the count is sampled.
    Steps(60);
    std::vector<int> shown;
    view.StartRoutine(view.ShowingReward(30));
    for (int i = 0; i < 40; ++i) {
        // Read before stepping, so the first sample is what the routine wrote as soon as it was
        // started: 0.
        shown.push_back(std::stoi(view.rewardText->text));
        Steps(1);
    }
    EXPECT_EQ(shown.front(), 0);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    // Many values strictly between the ends show a real count, not a jump from 0 to 30.
    EXPECT_GT(std::count_if(shown.begin(), shown.end(), [](int v) { return v > 0 && v < 30; }), 10);
    const auto first30 = std::find(shown.begin(), shown.end(), 30);
    ASSERT_NE(first30, shown.end());
    // Half a second is 30 frames; one more is allowed for where the samples fall.
    EXPECT_LE(first30 - shown.begin(), 31) << "within half a second";
    EXPECT_EQ(view.rewardText->text, "30");
}

TEST_F(LevelFlowTest, LoseWindowOffersNoAdAndRestarts) {
    LoseLevelWindow& lose = AddWindow<LoseLevelWindow>("Lose", [&](LoseLevelWindow& w) {
        w.continueForAdButton = &Child(w, "Continue");
        w.restartLevelButton = &Child(w, "Restart").AddComponent<ui::Button>();
        w.shownTextLabel = &Child(w, "Text").AddComponent<ui::Label>();
    });
    MainMenuWindow& menu = AddMenu();
    FwRoot& r = StartRoot();
    r.levels->Play();
    r.levels->DoLose();
    LoseLevelWindow::Show();
    // Show() returns before the window is visible, so it has to be polled for below instead of
    // checked straight away.
    EXPECT_FALSE(lose.shown()) << "after its delay";
    ASSERT_TRUE(StepUntil([&] { return lose.shown(); }, 40));
    EXPECT_FALSE(lose.continueForAdButton->activeSelf());
    EXPECT_EQ(lose.shownTextLabel->text, "\nFAILED!");
    lose.restartLevelButton->Press();
    EXPECT_FALSE(lose.shown());
    EXPECT_TRUE(menu.shown());
    // Restarting stays on the same level, unlike the win window, which moves the index on.
    EXPECT_EQ(Index(), 0);
    EXPECT_EQ(WinnableLocationsController::state(), Level::State::inMenu);
    r.levels->Play();
    r.levels->DoLose();
    // Called directly because the ad button is hidden. It resumes the lost level in place, without
    // the detour through the menu that a restart takes.
    lose.OnContinueAdWatched();
    EXPECT_EQ(WinnableLocationsController::state(), Level::State::playing);
}

TEST_F(LevelFlowTest, CorePanelShowsWhilePlayingAndHidesUnderTheSkinsWindow) {
    ui::Label& caption = AddCaption();
    auto& skins = AddWindow<SkinsWindow>("Skins");
    engine::SceneObject& panelObject = engine::SceneObject::Create("Core", &canvas->transform());
    engine::SceneObject& shown = engine::SceneObject::Create("Shown", &panelObject.transform());
    shown.SetActive(false);
    // The view sits on the outer object and switches the inner one, so it keeps getting updates
    // while the panel is hidden and can show it again.
    panelObject.AddComponent<CoreGameView>().shownParent = &shown;
    FwRoot& r = StartRoot();
    Steps(2);
    EXPECT_FALSE(shown.activeSelf());
    // A marker text again: starting the level must refresh the caption.
    caption.SetText("LEVEL 1");
    r.levels->Play();
    Steps(1);
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_EQ(caption.text, "");
    skins.SetShown(true);
    // The panel follows the state in its update, so a frame has to pass before a change can be
    // seen.
    Steps(1);
    EXPECT_FALSE(shown.activeSelf());
    skins.OnClosePressed();  // back to the main menu, which puts the level in the menu state
    Steps(1);
    EXPECT_FALSE(shown.activeSelf());
}

class ProgressWindowsTest : public LevelFlowTest {
protected:
    // Builds the windows but no root: each test starts its own with the skins it needs.
    void SetUp() override {
        LevelFlowTest::SetUp();
        reward = &AddWindow<RewardProgressWindow>("Reward", [&](RewardProgressWindow& w) {
            w.nextLevelButton = &Child(w, "Next").AddComponent<ui::Button>();
            w.skinIco = &Child(w, "Ico").AddComponent<ui::Image>();
            w.skinIcoFilled = &Child(w, "Filled").AddComponent<ui::Image>();
            w.progressText = &Child(w, "Progress").AddComponent<ui::Label>();
        });
        unlock = &AddWindow<UnlockProgressSkinWindow>("Unlock", [&](UnlockProgressSkinWindow& w) {
            w.ico = &Child(w, "Ico").AddComponent<ui::Image>();
            w.icoFilled = &Child(w, "Filled").AddComponent<ui::Image>();
            w.unlockFreeButton = &Child(w, "Take").AddComponent<ui::Button>();
        });
        menu = &AddMenu();
    }
    // Fill values the reward window showed, frame by frame, until `frames` have passed.
    std::vector<float> Watch(int frames) {
        std::vector<float> fills;
        for (int i = 0; i < frames; ++i) {
            // Samples after the step, so the first value is already one frame into the fill.
            Steps(1);
            fills.push_back(reward->skinIcoFilled->fillAmount);
        }
        return fills;
    }
    RewardProgressWindow* reward = nullptr;
    UnlockProgressSkinWindow* unlock = nullptr;
    MainMenuWindow* menu = nullptr;
};

TEST_F(ProgressWindowsTest, FillReachingFullHandsOverToTheUnlockWindow) {
    // The second list holds the starting unlock state of the progress skins: the first is owned,
    // and skins 1 and 2 are still to be won.
    FwRoot& r = StartRoot({true}, {true, false, false});
    // A win is worth 30 percent in this fixture, so 70 beforehand makes the next win reach exactly
    // 100.
    r.starSkins->GiveProgress(70);
    r.levels->DoWin();
    RewardProgressWindow::Show();
    // No way onward while the fill runs; otherwise a press could skip the unlock offer.
    EXPECT_FALSE(reward->nextLevelButton->gameObject().activeSelf());
    const std::vector<float> fills = Watch(40);
    // The bar starts from the progress before the win. The tolerance covers the one frame of
    // filling that has passed.
    EXPECT_NEAR(fills.front(), 0.7f, 0.02f);
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
    EXPECT_EQ(reward->progressText->text, "100%");
    EXPECT_TRUE(unlock->shown());
    EXPECT_FALSE(reward->shown()) << "the unlock window replaced it";
    EXPECT_FLOAT_EQ(unlock->icoFilled->fillAmount, 1);

    // Declining keeps the skin locked and still moves on.
    unlock->OnClosePressed();
    Steps(2);
    EXPECT_FALSE(unlock->shown());
    // Declining has its price: the progress is used up and the offer moves on from skin 1 to skin
    // 2, although skin 1 remains locked.
    EXPECT_TRUE(r.starSkins->IsLocked(1));
    EXPECT_EQ(r.starSkins->percents(), 0);
    EXPECT_EQ(r.starSkins->skinIndToUnlock(), 2);
    EXPECT_EQ(Index(), 1);
    EXPECT_TRUE(menu->shown());
}

TEST_F(ProgressWindowsTest, PartFillShowsTheNextButtonAfterASecond) {
    FwRoot& r = StartRoot({true}, {true, false, false});
    // 20 plus the win's 30 gives the half-full bar checked below.
    r.starSkins->GiveProgress(20);
    r.levels->DoWin();
    RewardProgressWindow::Show();
    Watch(40);
    EXPECT_FLOAT_EQ(reward->skinIcoFilled->fillAmount, 0.5f);
    EXPECT_EQ(reward->progressText->text, "50%");
    // 40 frames are two thirds of a second: the fill is done, but the button still waits. The 70
    // frames allowed next take it past the one-second mark.
    EXPECT_FALSE(reward->nextLevelButton->gameObject().activeSelf());
    ASSERT_TRUE(StepUntil([&] { return reward->nextLevelButton->gameObject().activeSelf(); }, 70));
    EXPECT_FALSE(unlock->shown());
    reward->nextLevelButton->Press();
    EXPECT_EQ(Index(), 1);
    EXPECT_TRUE(menu->shown());

    // A multiplied fill waits for the running one, then adds four levels' worth (clamped).
    r.levels->DoWin();
    RewardProgressWindow::Show();
    // Pressed right after showing, while the fill from 50 to 80 is still running.
    reward->OnMultiplyRewardPressed();
    ASSERT_TRUE(StepUntil([&] { return unlock->shown(); }, 120));
    // The stored progress is not clamped, just the bar: 50 from before, 30 for the second win and
    // 4 x 30 for the multiplied reward make 200. It stays there until the offer is answered.
    EXPECT_EQ(r.starSkins->percents(), 50 + 30 + 120);
}

TEST_F(ProgressWindowsTest, TakingTheSkinUnlocksAndSelectsIt) {
    FwRoot& r = StartRoot({true}, {true, false});
    // Progress is given without a win, so the window can be tested apart from the fill that
    // normally leads to it.
    r.starSkins->GiveProgress(100);
    UnlockProgressSkinWindow::Show();
    ASSERT_TRUE(unlock->shown());
    unlock->unlockFreeButton->Press();
    Steps(2);
    EXPECT_FALSE(r.starSkins->IsLocked(1));
    EXPECT_EQ(r.starSkins->activeSkinInd(), 1);
    // -1 means that no skin is left to unlock.
    EXPECT_EQ(r.starSkins->skinIndToUnlock(), -1);
    EXPECT_TRUE(menu->shown());
}

TEST_F(ProgressWindowsTest, NoSkinLeftIsNeverOffered) {
    FwRoot& r = StartRoot({true}, {true, true});
    EXPECT_EQ(r.starSkins->skinIndToUnlock(), -1);
    r.starSkins->GiveProgress(90);
    // 90 + 30 passes 100, so if a skin were left the unlock window would open; its absence is due
    // to there being nothing to offer.
    r.levels->DoWin();
    RewardProgressWindow::Show();
    Watch(40);
    EXPECT_FALSE(unlock->shown());
    // With nothing to offer, Show() returns null in place of a window, so callers must check the
    // result.
    EXPECT_EQ(UnlockProgressSkinWindow::Show(), nullptr);
    EXPECT_EQ(r.starSkins->activeSkinInd(), 0);
}

TEST_F(ProgressWindowsTest, AnUnlockWindowHiddenWithoutAnAnswerDoesNotActLater) {
    FwRoot& r = StartRoot({true}, {true, false});
    r.starSkins->GiveProgress(100);
    UnlockProgressSkinWindow::Show();
    MainMenuWindow::Show();  // another window closes it, no answer given
    Steps(2);
    r.levels->DoWin();
    // The first showing must leave nothing waiting behind. If it did, the single answer below
    // would be acted on twice and the index would reach 2.
    UnlockProgressSkinWindow::Show();
    unlock->OnClosePressed();
    Steps(2);
    EXPECT_EQ(Index(), 1) << "moved on once, not twice";
    EXPECT_EQ(r.starSkins->percents(), 0);
}

}  // namespace
