// The game window base: Closed handlers run once at the next Close (handlers added while they
// run included in the clearing), a window hidden without Close keeps them until it is closed or
// shown again, and the one-press guard.
#include "game/App/UI/Viv3AWindow.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Brodix::UI::Viv3AWindow;

class Viv3AWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        eng = std::make_unique<engine::Engine>();
        window = &engine::SceneObject::Create("Window").AddComponent<Viv3AWindow>();
    }
    std::unique_ptr<engine::Engine> eng;
    Viv3AWindow* window = nullptr;
};

TEST_F(Viv3AWindowTest, ClosedHandlersRunOnceAtTheNextClose) {
    std::vector<int> ran;
    window->SubscribeOnClosed([&] {
        ran.push_back(1);
        window->SubscribeOnClosed([&] { ran.push_back(3); });  // added while running: cleared too
    });
    const auto second = window->SubscribeOnClosed([&] { ran.push_back(2); });
    window->SetShown(false);  // hidden without Close: the handlers stay
    EXPECT_TRUE(ran.empty());
    window->SetShown(true);
    window->Close();
    EXPECT_FALSE(window->shown());
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    window->Close();
    EXPECT_EQ(ran, (std::vector<int>{1, 2})) << "each handler runs once";
    // Unsubscribed and cleared handlers never run.
    const auto h = window->SubscribeOnClosed([&] { ran.push_back(4); });
    window->UnubscribeOnClosed(h);
    window->SubscribeOnClosed([&] { ran.push_back(5); });
    window->ClearOnClosedInvocationList();
    window->Close();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    (void)second;
}

TEST_F(Viv3AWindowTest, TheOnePressGuard) {
    EXPECT_TRUE(window->TryPressButton());
    EXPECT_FALSE(window->TryPressButton());
    EXPECT_FALSE(window->ResetButtonPressed());
    EXPECT_TRUE(window->TryPressButton());
    window->Show();  // the base Show clears the guard
    EXPECT_FALSE(window->buttonPressed());
    EXPECT_TRUE(window->TryPressButton());
}

// A window hidden under another one still holds its earlier step's handler; showing it again
// drops that handler, so its next close takes only the step subscribed after the showing.
TEST_F(Viv3AWindowTest, ShowingAgainDropsTheHandlersOfAnEarlierStep) {
    std::vector<int> ran;
    window->SetShown(true);
    window->SubscribeOnClosed([&] { ran.push_back(1); });
    window->SetShown(false);  // covered by another window, not closed
    window->Show();
    window->SubscribeOnClosed([&] { ran.push_back(2); });
    window->Close();
    EXPECT_EQ(ran, (std::vector<int>{2}));
}

}  // namespace
