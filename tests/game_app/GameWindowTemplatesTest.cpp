// The shipped templates of the rate-us and no-internet windows build without a logged mistake
// and hand the windows every part they bind.
#include "game/App/Boot/BrodixNoInternetWindow.h"
#include "game/App/GameRegistration.h"
#include "game/App/RateUs/BrodixRateAppWindow.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/reflect/Registry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Each window is built from its shipped template by name, then its component and bound parts are
// inspected. SetUp creates the engine, registers the game types and starts collecting error lines;
// Build loads and instantiates; each test ends by requiring that no error was logged on the way.
// Lines below or above the Error level are not collected.
class GameWindowTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        eng = std::make_unique<engine::Engine>();
        Brodix::RegisterGameTypes(reflect::Registry::Default());
        handle = engine::Log::AddListener([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to be gone before the fixture is.
        engine::Log::RemoveListener(handle);
        eng.reset();
    }
    engine::SceneObject* Build(const char* name) {
        const auto t = engine::Resources::LoadTemplate(name);
        EXPECT_NE(t, nullptr) << name;
        // EXPECT_NE records the failure but doesn't return, hence the null check; callers stop on
        // the null with ASSERT_NE.
        return t ? engine::Instantiate(t) : nullptr;
    }
    std::unique_ptr<engine::Engine> eng;
    std::vector<std::string> errors;
    int handle = 0;
};

TEST_F(GameWindowTemplatesTest, TheRateUsWindowHasItsStarsAndButtons) {
    engine::SceneObject* o = Build(Brodix::UI::BrodixRateAppWindow::kTemplate);
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->activeSelf()) << "windows start hidden";
    auto* w = o->GetComponent<Brodix::UI::BrodixRateAppWindow>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->stars.size(), 5u);
    for (const auto& star : w->stars) {
        ASSERT_TRUE(star);
        EXPECT_TRUE(star->ActiveStar);
        // The lit part must sit under its own star, which catches bindings crossed between two
        // stars.
        EXPECT_TRUE(star->ActiveStar->transform().IsChildOf(star->transform()));
    }
    EXPECT_TRUE(w->rateButton);
    EXPECT_TRUE(w->closeButton);
    EXPECT_NE(w->rateButton.get(), w->closeButton.get());
    // The streamed message is evaluated only on failure, when errors has at least one line, so
    // front() is valid.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GameWindowTemplatesTest, TheNoInternetWindowBuilds) {
    engine::SceneObject* o = Build(Brodix::UI::BrodixNoInternetWindow::kTemplate);
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_NE(o->GetComponent<Brodix::UI::BrodixNoInternetWindow>(), nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
