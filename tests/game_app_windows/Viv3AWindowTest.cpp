// The game windows' base: Closed handlers run once per Close, a window shown again drops the
// handlers of an earlier step, and the one-press guard.
#include "game/App/Windows/Viv3AWindow.h"
#include "tests/support/WindowsFixture.h"

#include <string>
#include <vector>

namespace {

class PlainGameWindow : public Brodix::Viv3AWindow {
public:
    // As the game's windows do: the base's clearing, then shown.
    void Show() override {
        Viv3AWindow::Show();
        SetShown(true);
    }
};
class OtherGameWindow : public PlainGameWindow {};

class Viv3AWindowTest : public windowstest::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        window = &AddWindow<PlainGameWindow>("Menu");
        other = &AddWindow<OtherGameWindow>("Skins");
        CreateManager();
        Steps(1);
    }
    std::vector<std::string> log;
    PlainGameWindow* window = nullptr;
    OtherGameWindow* other = nullptr;
};

TEST_F(Viv3AWindowTest, CloseHidesAndRunsEachHandlerOnce) {
    window->ShowWindow();
    window->SubscribeOnClosed([&] { log.push_back("a"); });
    window->SubscribeOnClosed([&] { log.push_back("b"); });
    EXPECT_TRUE(window->shown());
    window->Close();
    EXPECT_FALSE(window->shown());
    window->Close();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(Viv3AWindowTest, AHandlerAddedWhileClosingNeverRuns) {
    window->ShowWindow();
    window->SubscribeOnClosed([&] {
        log.push_back("first");
        window->SubscribeOnClosed([&] { log.push_back("late"); });
    });
    window->Close();
    window->Close();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

TEST_F(Viv3AWindowTest, UnsubscribedAndClearedHandlersDoNotRun) {
    window->ShowWindow();
    const auto handle = window->SubscribeOnClosed([&] { log.push_back("gone"); });
    window->SubscribeOnClosed([&] { log.push_back("kept"); });
    window->UnubscribeOnClosed(handle);
    window->Close();
    window->ShowWindow();
    window->SubscribeOnClosed([&] { log.push_back("cleared"); });
    window->ClearOnClosedInvocationList();
    window->Close();
    EXPECT_EQ(log, (std::vector<std::string>{"kept"}));
}

// A window covered by another (closeOthers) keeps its handler, but showing it again starts a
// new step: the old handler is dropped, so one close takes one step.
TEST_F(Viv3AWindowTest, ShownAgainAfterBeingHiddenRunsOnlyTheNewStepsHandler) {
    window->ShowWindow();
    window->SubscribeOnClosed([&] { log.push_back("old step"); });
    other->ShowWindow();
    EXPECT_FALSE(window->shown());
    window->ShowWindow();
    window->SubscribeOnClosed([&] { log.push_back("new step"); });
    window->Close();
    EXPECT_EQ(log, (std::vector<std::string>{"new step"}));
}

TEST_F(Viv3AWindowTest, HiddenWithoutCloseKeepsItsHandlersForTheNextClose) {
    window->ShowWindow();
    window->SubscribeOnClosed([&] { log.push_back("step"); });
    window->OnClosePressed();  // the toolkit's close button only hides it
    EXPECT_TRUE(log.empty());
    window->Close();
    EXPECT_EQ(log, (std::vector<std::string>{"step"}));
}

TEST_F(Viv3AWindowTest, AHandlerThatShowsTheWindowAgainKeepsItsNewSubscription) {
    window->ShowWindow();
    window->SubscribeOnClosed([&] {
        log.push_back("first close");
        window->ShowWindow();
        window->SubscribeOnClosed([&] { log.push_back("second close"); });
    });
    window->Close();
    EXPECT_TRUE(window->shown());
    window->Close();
    EXPECT_EQ(log, (std::vector<std::string>{"first close", "second close"}));
}

TEST_F(Viv3AWindowTest, OnePressGuard) {
    EXPECT_TRUE(window->TryPressButton());
    EXPECT_FALSE(window->TryPressButton());
    EXPECT_TRUE(window->buttonPressed());
    EXPECT_FALSE(window->ResetButtonPressed());
    EXPECT_TRUE(window->TryPressButton());
    window->ShowWindow();  // each showing starts unguarded
    EXPECT_FALSE(window->buttonPressed());
}

}  // namespace
