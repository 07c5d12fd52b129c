// The lose, bonus-offer and bonus-interruption windows on the real root, levels view and SDK
// wrapper: each button's ad, placement, result flag and closing with the SDK answering at once
// and later; one press per pending ad; a late answer after the window closed changes nothing;
// the lose window's button reveal on game time; the offer's and the interruption's texts,
// no-thanks reveal on real time and the finger tutorial.
#include "game/App/Levels/BrodixLevelsView.h"
#include "game/App/Windows/BrodixBonusInterruptionWindow.h"
#include "game/App/Windows/BrodixLoseLevelWindow.h"
#include "game/App/Windows/BrodixSpecialLevelWindow.h"
#include "platform/ui/Core/Image.h"
#include "platform/ui/Core/Label.h"
#include "tests/game_app/ResultWindowsFixture.h"
#include "tests/support/ErrorLog.h"

#include <functional>
#include <tuple>

namespace {

using namespace resultwindowstest;
using Brodix::LevelType;
using Brodix::UI::BrodixBonusInterruptionWindow;
using Brodix::UI::BrodixLoseLevelWindow;
using Brodix::UI::BrodixSpecialLevelWindow;
using Brodix::UI::Viv3AWindow;
using services::CompletionMode;
using services::RewardedOutcome;

enum class Kind { Lose, Offer, Interruption };

// One shown window of any of the three kinds, with its buttons by name and its result flag.
struct Shown {
    Viv3AWindow* window = nullptr;
    std::function<ui::Button*(const std::string&)> button;
    std::function<bool()> flag;
    std::function<bool(const std::string&)> buttonShown;
};

class WindowsTest : public ResultWindowsTest {
protected:
    void SetUp() override {
        ResultWindowsTest::SetUp();
        ASSERT_NE(root->levels, nullptr);
        root->levels->SetBonusSequence({LevelType::Bonus_SewChain});
        SetBonusNumber(0);  // the first bonus level has been entered
        BrodixBonusInterruptionWindow::showFingerTutorial = [this](bool show, bool instant) {
            steps.push_back(std::string("finger ") + (show ? "shown" : "hidden") + (instant ? " at once" : " faded"));
        };
    }
    void TearDown() override {
        BrodixBonusInterruptionWindow::showFingerTutorial = {};
        ResultWindowsTest::TearDown();
    }
    // Enters bonus levels until the saved bonus number is `n`.
    void SetBonusNumber(int n) {
        for (int guard = 0; Brodix::BrodixLevelsController::GetBonusLevelIndex(0) < n && guard < 100; ++guard)
            root->levels->IncrementBonusLevelIndex();
        ASSERT_EQ(Brodix::BrodixLevelsController::GetBonusLevelIndex(0), n);
    }
    static bool Active(const engine::Ref<ui::Button>& b) { return b && b->gameObject().activeInHierarchy(); }

    // Builds and shows the window, then waits until its buttons are all on screen.
    Shown Open(Kind kind) {
        Shown s;
        if (kind == Kind::Lose) {
            auto& w = BuildWindow<BrodixLoseLevelWindow>();
            s.window = &w;
            s.button = [&w](const std::string& n) { return (n == "restart" ? w.restartButton : w.skipLevelButton).get(); };
            s.flag = [&w] { return w.SkipPressed; };
            s.buttonShown = [&w](const std::string& n) { return Active(n == "restart" ? w.restartButton : w.skipLevelButton); };
        } else if (kind == Kind::Offer) {
            auto& w = BuildWindow<BrodixSpecialLevelWindow>();
            s.window = &w;
            s.button = [&w](const std::string& n) {
                return (n == "play" ? w.playButton : n == "free" ? w.playFreeButton : w.noThanksButton).get();
            };
            s.flag = [&w] { return w.PlayPressed; };
            s.buttonShown = [&w](const std::string& n) {
                return Active(n == "play" ? w.playButton : n == "free" ? w.playFreeButton : w.noThanksButton);
            };
        } else {
            auto& w = BuildWindow<BrodixBonusInterruptionWindow>();
            s.window = &w;
            s.button = [&w](const std::string& n) { return (n == "continue" ? w._continueButton : w._noThanksButton).get(); };
            s.flag = [&w] { return w.ContinuePressed; };
            s.buttonShown = [&w](const std::string& n) { return Active(n == "continue" ? w._continueButton : w._noThanksButton); };
        }
        s.window->Show();
        Run(1.2f);
        s.window->SubscribeOnClosed([this] { ++closedRuns; });
        return s;
    }
    int closedRuns = 0;
};

struct PressCase {
    const char* name;
    Kind kind;
    const char* button;
    RewardedOutcome outcome;
    const char* op;  // the SDK call the press makes; null for none
    const char* placement;
    bool closes;
    bool flag;
};

const PressCase kPresses[] = {
    {"LoseRestart", Kind::Lose, "restart", RewardedOutcome::Earned, "ShowInterstitial", "loseLevel_restart_fs", true, false},
    {"LoseSkipEarned", Kind::Lose, "skip", RewardedOutcome::Earned, "ShowRewarded", "loseLevel_restart_fs", true, true},
    {"LoseSkipNotEarned", Kind::Lose, "skip", RewardedOutcome::NotEarned, "ShowRewarded", "loseLevel_restart_fs", false, false},
    {"OfferPlayEarned", Kind::Offer, "play", RewardedOutcome::Earned, "ShowRewarded", "specialLevel_rv", true, true},
    {"OfferPlayNotEarned", Kind::Offer, "play", RewardedOutcome::NotEarned, "ShowRewarded", "specialLevel_rv", false, false},
    {"OfferNoThanks", Kind::Offer, "no thanks", RewardedOutcome::Earned, "ShowInterstitial", "specialLevel_skip_fs", true, false},
    {"ContinueEarned", Kind::Interruption, "continue", RewardedOutcome::Earned, "ShowRewarded", "bonusLevel_continue_rv", true, true},
    {"ContinueNotEarned", Kind::Interruption, "continue", RewardedOutcome::NotEarned, "ShowRewarded", "bonusLevel_continue_rv", false, false},
    {"InterruptionNoThanks", Kind::Interruption, "no thanks", RewardedOutcome::Earned, "ShowInterstitial", "bonusLevel_skip_fs", true, false},
};

class WindowPressTest : public WindowsTest, public ::testing::WithParamInterface<std::tuple<PressCase, CompletionMode>> {};

TEST_P(WindowPressTest, ThePressAsksItsAdAndTheAnswerSetsTheFlagAndClosesOnce) {
    const auto [c, mode] = GetParam();
    sdk->SetCompletionMode(mode);
    sdk->SetRewardedOutcome(c.outcome);
    Shown s = Open(c.kind);
    ui::Button* button = s.button(c.button);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(s.buttonShown(c.button));
    const std::string op = c.op ? c.op : "";
    const int before = Calls("ShowInterstitial") + Calls("ShowRewarded");
    button->Press();
    button->Press();  // a second press while the ad is pending (or after the close) does nothing
    if (mode == CompletionMode::Manual) {
        EXPECT_TRUE(s.window->shown()) << "nothing happens before the SDK answers";
        EXPECT_TRUE(s.window->buttonPressed()) << "the guard holds while the ad is pending";
        EXPECT_FALSE(s.flag());
        button->Press();
        sdk->CompleteAll();
    }
    Steps(2);
    // Deferred, the presses wait on one pending ad; at once, an answer that keeps the window open
    // frees the buttons, so the second press is a fresh one.
    const int asked = mode == CompletionMode::Immediate && !c.closes ? 2 : 1;
    EXPECT_EQ(Calls("ShowInterstitial") + Calls("ShowRewarded") - before, asked) << "one ad per accepted press";
    EXPECT_EQ(LastPlacement(op.c_str()), c.placement);
    EXPECT_EQ(s.flag(), c.flag);
    EXPECT_EQ(s.window->shown(), !c.closes);
    EXPECT_EQ(closedRuns, c.closes ? 1 : 0);
    EXPECT_FALSE(s.window->buttonPressed()) << "the answer releases the buttons";
    if (!c.closes) {
        // Still open: a fresh press asks again.
        button->Press();
        sdk->CompleteAll();
        EXPECT_EQ(Calls("ShowInterstitial") + Calls("ShowRewarded") - before, asked + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, WindowPressTest,
                         ::testing::Combine(::testing::ValuesIn(kPresses),
                                            ::testing::Values(CompletionMode::Immediate, CompletionMode::Manual)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == CompletionMode::Manual ? "Deferred" : "Immediate");
                         });

class LateAnswerTest : public WindowsTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(LateAnswerTest, AnAnswerAfterTheWindowClosedOrWasShownAgainChangesNothing) {
    const PressCase c = GetParam();
    sdk->SetCompletionMode(CompletionMode::Manual);
    sdk->SetRewardedOutcome(RewardedOutcome::Earned);
    Shown s = Open(c.kind);
    s.button(c.button)->Press();
    s.window->Close();  // the flow moved on while the ad was up
    EXPECT_FALSE(s.window->buttonPressed()) << "closing releases the guard";
    EXPECT_EQ(closedRuns, 1);
    // Shown again for a later step before the old answer comes.
    s.window->Show();
    s.window->SubscribeOnClosed([this] { ++closedRuns; });
    sdk->CompleteAll();
    Steps(2);
    EXPECT_FALSE(s.flag()) << "the old showing's answer sets nothing";
    EXPECT_TRUE(s.window->shown());
    EXPECT_EQ(closedRuns, 1);
    // A closed window whose answer arrives while it stays closed does nothing either.
    s.window->Close();
    Run(1.2f);
    EXPECT_EQ(closedRuns, 2);
}

INSTANTIATE_TEST_SUITE_P(Table, LateAnswerTest,
                         ::testing::Values(kPresses[0], kPresses[1], kPresses[3], kPresses[5], kPresses[6], kPresses[8]),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowsTest, ADestroyedWindowNeverSeesItsAnswer) {
    sdk->SetCompletionMode(CompletionMode::Manual);
    auto& w = BuildWindow<BrodixLoseLevelWindow>();
    w.Show();
    Run(0.6f);
    w.skipLevelButton->Press();
    engine::DestroyImmediate(&w.gameObject());
    sdk->CompleteAll();  // dropped: the owner is gone (ASan would catch a use after free)
    Steps(2);
    EXPECT_EQ(Calls("ShowRewarded"), 1);
}

TEST_F(WindowsTest, TheLoseWindowRevealsItsButtonsHalfASecondOfGameTimeAfterEachEnabling) {
    auto& w = BuildWindow<BrodixLoseLevelWindow>();
    ASSERT_TRUE(w._buttonsParent);
    w.SkipPressed = true;
    w.TryPressButton();
    w.Show();
    EXPECT_FALSE(w.SkipPressed) << "showing clears the result";
    EXPECT_FALSE(w.buttonPressed());
    EXPECT_FALSE(w._buttonsParent->activeSelf());
    EXPECT_EQ(w.shownTextLabel->text, w.shownText());
    EXPECT_TRUE(w.shownText().ends_with(" Failed"));
    w.restartButton->Press();  // hidden: a press does nothing
    EXPECT_EQ(Calls("ShowInterstitial"), 0);
    Run(0.4f);
    EXPECT_FALSE(w._buttonsParent->activeSelf()) << "0.4 s";
    Run(0.2f);
    EXPECT_TRUE(w._buttonsParent->activeSelf()) << "0.6 s";
    // Enabled again: hidden again; the wait is game time, so a paused game keeps them hidden.
    w.gameObject().SetActive(false);
    w.Show();
    EXPECT_FALSE(w._buttonsParent->activeSelf());
    engine::Time::SetTimeScale(0.0f);
    Run(1.0f);
    EXPECT_FALSE(w._buttonsParent->activeSelf()) << "paused";
    engine::Time::SetTimeScale(1.0f);
    Run(0.6f);
    EXPECT_TRUE(w._buttonsParent->activeSelf());
}

TEST_F(WindowsTest, TheOfferNamesTheNextBonusLevelAndRevealsNoThanksOnRealTime) {
    SetBonusNumber(1);  // the next bonus level is the third ordered-holes template
    ASSERT_EQ(Brodix::BrodixLevelsView::instance()->GetSpecialLevelTemplateIndex(1), 2);
    config->noThanksDelay = 1.0f;
    auto& w = BuildWindow<BrodixSpecialLevelWindow>();
    w.PlayPressed = true;
    w.Show();
    EXPECT_FALSE(w.PlayPressed);
    EXPECT_EQ(w.SpecialLevelName(), "Chain");
    EXPECT_EQ(w._levelName->text, "Chain3") << "name and number without a space";
    EXPECT_TRUE(Active(w.playButton));
    EXPECT_FALSE(Active(w.playFreeButton));
    EXPECT_FALSE(Active(w.noThanksButton));
    engine::Time::SetTimeScale(0.0f);  // real time: the pause does not hold it back
    Run(0.8f);
    EXPECT_FALSE(Active(w.noThanksButton));
    Run(0.3f);
    EXPECT_TRUE(Active(w.noThanksButton));
    engine::Time::SetTimeScale(1.0f);
    // Free play, where a layout shows it, needs no ad.
    w.playFreeButton->gameObject().SetActive(true);
    w.playFreeButton->Press();
    EXPECT_TRUE(w.PlayPressed);
    EXPECT_FALSE(w.shown());
    EXPECT_EQ(Calls("ShowRewarded"), 0);
}

TEST_F(WindowsTest, TheInterruptionShowsTheCurrentBonusLevelAndHidesTheFingerWhileOpen) {
    SetBonusNumber(2);
    config->noThanksDelay = 0.5f;
    auto& w = BuildWindow<BrodixBonusInterruptionWindow>();
    w.ContinuePressed = true;
    w.Show();
    EXPECT_FALSE(w.ContinuePressed);
    EXPECT_EQ(w._name->text, "Chain3");
    const Brodix::LevelConfig& kind = w.levelConfig();
    EXPECT_EQ(kind.type, LevelType::Bonus_SewChain);
    EXPECT_EQ(w._name->color, kind.color);
    EXPECT_EQ(w._type->text, kind.GetTypeName());
    EXPECT_EQ(w._type->color, kind.color);
    EXPECT_EQ(w._levelIcon->sprite.texture, kind.icon.texture);
    EXPECT_EQ(steps, std::vector<std::string>{"finger hidden at once"});
    EXPECT_FALSE(Active(w._noThanksButton));
    Run(0.6f);
    EXPECT_TRUE(Active(w._noThanksButton));
    w._noThanksButton->Press();
    EXPECT_FALSE(w.shown());
    EXPECT_EQ(steps, (std::vector<std::string>{"finger hidden at once", "finger shown faded"}));
}

TEST_F(WindowsTest, TheInterruptionWithoutABonusConfigLogsAndKeepsItsContent) {
    root->levels->SetBonusSequence({});
    sdk->SetRewardedOutcome(RewardedOutcome::Earned);
    auto& w = BuildWindow<BrodixBonusInterruptionWindow>();
    const std::string before = w._name->text;
    testsupport::ErrorLog errors;
    w.Show();
    EXPECT_TRUE(w.shown());
    EXPECT_EQ(w._name->text, before);
    bool logged = false;
    for (const std::string& line : errors.lines) logged = logged || line.find("No bonus level config") != std::string::npos;
    EXPECT_TRUE(logged);
    // Its continue button still works.
    w._continueButton->Press();
    EXPECT_TRUE(w.ContinuePressed);
}

TEST_F(WindowsTest, TheShippedTemplatesBuildWithoutAMistakeAndBindEveryPart) {
    testsupport::ErrorLog errors;
    auto& lose = BuildWindow<BrodixLoseLevelWindow>();
    auto& offer = BuildWindow<BrodixSpecialLevelWindow>();
    auto& inter = BuildWindow<BrodixBonusInterruptionWindow>();
    for (Viv3AWindow* w : std::initializer_list<Viv3AWindow*>{&lose, &offer, &inter}) {
        EXPECT_FALSE(w->gameObject().activeSelf()) << "windows start hidden";
        EXPECT_TRUE(w->closeOthers);
    }
    EXPECT_TRUE(lose.restartButton && lose.skipLevelButton && lose._buttonsParent && lose.shownTextLabel);
    EXPECT_TRUE(lose.restartButton->transform().IsChildOf(lose._buttonsParent->transform()));
    EXPECT_TRUE(lose.skipLevelButton->transform().IsChildOf(lose._buttonsParent->transform()));
    EXPECT_TRUE(offer.playButton && offer.playFreeButton && offer.noThanksButton && offer._levelName && offer._description);
    EXPECT_TRUE(inter._name && inter._type && inter._levelIcon && inter._continueButton && inter._noThanksButton);
    for (const std::string& line : errors.lines) ADD_FAILURE() << line;
}

}  // namespace
