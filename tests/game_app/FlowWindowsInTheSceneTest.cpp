// The shipped main scene holds every window the screen flow opens by name, each reachable
// through the flow's registry with the result flags the flow reads, and the rate-us window.
#include "game/App/Flow/BrodixWindows.h"
#include "game/App/Flow/FlowWindowRegistry.h"
#include "game/App/GameRegistration.h"
#include "game/App/RateUs/BrodixRateAppWindow.h"
#include "game/App/Store/GetCoinsWindow.h"
#include "game/App/Windows/BrodixBonusInterruptionWindow.h"
#include "game/App/Windows/BrodixLoseLevelWindow.h"
#include "game/App/Windows/BrodixSpecialLevelWindow.h"
#include "game/App/Windows/BrodixWinLevelWindow.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/reflect/Registry.h"
#include "platform/services/FakePinger.h"
#include "platform/services/Pinger.h"
#include "platform/tween/TweenManager.h"
#include "toolkit/UI/Windows.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Brodix::FlowWindowRegistry;
using Brodix::UI::BrodixWindows;

// Loads the real main scene into a fresh engine for each test and collects every error logged from
// just before the game types are registered, so a test can also demand that loading was silent.
class FlowWindowsInTheSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(0.1f);
        eng = std::make_unique<engine::Engine>();
        tween::TweenManager::Instance().AttachTo(*eng);
        FlowWindowRegistry::Reset();
        // The fake pinger is in place before the scene is created, so the connection checker finds
        // it from its first frame.
        pingerScope = std::make_unique<services::Pinger::Scope>(pinger);
        // The listener captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        errorHandle = engine::Log::AddListener([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
        // A reset registry is filled again by the game's registration.
        Brodix::RegisterGameTypes(reflect::Registry::Default());
        const auto file = engine::Resources::LoadTemplate("scenes/MainScene");
        // A failed fatal check here skips the test body but still runs TearDown, which is why the
        // engine and the listener are set up earlier.
        ASSERT_NE(file, nullptr);
        engine::InstantiateScene(*file, engine::SceneManager::GetActiveScene());
        eng->Step();
    }
    // Runs against the order of SetUp: the listener goes first, tweens are killed while the engine
    // they are attached to still exists, and the pinger scope outlasts the engine whose scene uses
    // it.
    void TearDown() override {
        engine::Log::RemoveListener(errorHandle);
        tween::TweenManager::Instance().KillAll();
        eng.reset();
        pingerScope.reset();
        engine::Time::SetFixedFrameDelta(0);
    }

    std::unique_ptr<engine::Engine> eng;
    services::FakePinger pinger;  // the scene's connection checker probes through it
    // Declared after the pinger, so it is destroyed before the object it refers to.
    std::unique_ptr<services::Pinger::Scope> pingerScope;
    std::vector<std::string> errors;
    int errorHandle = 0;
};

TEST_F(FlowWindowsInTheSceneTest, EveryWindowTheFlowOpensIsInTheSceneHiddenWithItsFlags) {
    // Each row ties a window name to a setter that casts to the concrete class without a check.
    // The name and the cast must match, because a wrong pair is undefined behaviour and not a test
    // failure.
    struct Row {
        std::string_view name;
        const char* flag;  // null: the flow reads none
        std::function<void(Brodix::UI::Viv3AWindow&)> set;
    };
    const Row rows[] = {
        {BrodixWindows::kWinLevelWindow, "RestartPressed",
         [](auto& w) { static_cast<Brodix::BrodixWinLevelWindow&>(w).RestartPressed = true; }},
        {BrodixWindows::kLoseLevelWindow, "SkipPressed",
         [](auto& w) { static_cast<Brodix::UI::BrodixLoseLevelWindow&>(w).SkipPressed = true; }},
        {BrodixWindows::kSpecialLevelWindow, "PlayPressed",
         [](auto& w) { static_cast<Brodix::UI::BrodixSpecialLevelWindow&>(w).PlayPressed = true; }},
        {BrodixWindows::kBonusInterruptionWindow, "ContinuePressed",
         [](auto& w) { static_cast<Brodix::UI::BrodixBonusInterruptionWindow&>(w).ContinuePressed = true; }},
        {BrodixWindows::kGetCoinsWindow, "GetPressed",
         [](auto& w) { static_cast<Brodix::GetCoinsWindow&>(w).GetPressed = true; }},
        {BrodixWindows::kNewSkinWindow, nullptr, {}},
        {BrodixWindows::kSkinsWindow, nullptr, {}},
        {BrodixWindows::kStoreWindow, nullptr, {}},
    };
    ASSERT_NE(BrodixWindows::instance(), nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name));
        const Brodix::FlowWindowEntry* entry = FlowWindowRegistry::Find(row.name);
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->find);
        Brodix::UI::Viv3AWindow* window = entry->find();
        ASSERT_NE(window, nullptr) << "the scene's window manager holds it";
        EXPECT_FALSE(window->shown());
        // An unknown flag name reads as false, so a misspelt flag looks the same as one that is
        // not set.
        EXPECT_FALSE(BrodixWindows::WindowFlag(row.name, "NoSuchFlag"));
        if (!row.flag) continue;
        // Reading false, writing the field directly and then reading true proves that the flag
        // name is bound to that very field.
        EXPECT_FALSE(BrodixWindows::WindowFlag(row.name, row.flag));
        row.set(*window);
        EXPECT_TRUE(BrodixWindows::WindowFlag(row.name, row.flag));
    }
    EXPECT_TRUE(FlowWindowRegistry::Find(BrodixWindows::kNewSkinWindow)->setSkin) << "the flow hands it the skin";
    // Handing over a null skin must be accepted. An error logged by this call would be caught by
    // the last check.
    FlowWindowRegistry::Find(BrodixWindows::kNewSkinWindow)->setSkin(*FlowWindowRegistry::Find(BrodixWindows::kNewSkinWindow)->find(), nullptr);
    // The rate-us window is looked up by its class through the toolkit's window list and not by
    // name through the flow registry.
    EXPECT_NE((KestruneTools::UI::Windows::Get<Brodix::UI::BrodixRateAppWindow>(nullptr, false)), nullptr);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
