// The screen's resolution and vertical-sync requests: recorded, handed to a window backend
// when one is installed, refused when they cannot work; and the beforeUpdate hook's place in
// the frame.
#include "EngineFixture.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Scene/Screen.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace enginetest {
namespace {

using engine::Resolution;
using engine::Screen;

// Screen keeps its requests and backend in static state that outlives a test, so both are cleared
// before and after each one.
class ScreenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::ResetRequests();
        Screen::ClearBackend();
    }
    void TearDown() override {
        Screen::ClearBackend();
        Screen::ResetRequests();
        EngineTest::TearDown();
    }
};

TEST_F(ScreenTest, WithoutAWindowRequestsAreRecordedOnly) {
    const engine::ScreenInfo info = engine::Application::screen();
    // With nothing requested, the answer is the application's screen size at 60 Hz.
    EXPECT_EQ(Screen::currentResolution(), (Resolution{info.width, info.height, 60}));
    EXPECT_EQ(Screen::resolutions(), std::vector<Resolution>{Screen::currentResolution()});
    EXPECT_EQ(Screen::currentResolution().ToString(), fmt::format("{0} x {1} @ 60Hz", info.width, info.height));

    Screen::SetResolution(360, 640, true, 30);
    // The request is reported back as the current resolution even though no window has applied it.
    EXPECT_EQ(Screen::currentResolution(), (Resolution{360, 640, 30}));
    EXPECT_TRUE(Screen::fullScreen());
    Screen::SetVSyncCount(2);
    EXPECT_EQ(Screen::vSyncCount(), 2);
}

TEST_F(ScreenTest, BadRequestsAreRefusedAndLogged) {
    struct Case {
        const char* name;
        std::function<void()> request;
    };
    // The vertical-sync cases lie one step outside the accepted range of 0 to 4; a width of zero
    // and a negative height cover the sizes.
    const Case cases[] = {
        {"zero width", [] { Screen::SetResolution(0, 640, true, 60); }},
        {"negative height", [] { Screen::SetResolution(360, -1, false, 60); }},
        {"vsync below 0", [] { Screen::SetVSyncCount(-1); }},
        {"vsync above 4", [] { Screen::SetVSyncCount(5); }},
    };
    std::vector<std::string> errors;
    // The listener writes to a local vector by reference, so it has to be removed before the test
    // returns.
    const int h = engine::Log::AddListener([&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    for (const Case& c : cases) {
        // Cleared for each case, so the count of exactly one belongs to this request alone.
        errors.clear();
        c.request();
        EXPECT_EQ(errors.size(), 1u) << c.name;
        // A refused request leaves no trace: there is still no requested resolution, and the sync
        // count keeps its starting value of 0.
        EXPECT_FALSE(Screen::requestedResolution()) << c.name;
        EXPECT_EQ(Screen::vSyncCount(), 0) << c.name;
    }
    engine::Log::RemoveListener(h);
}

TEST_F(ScreenTest, AWindowBackendAppliesRequestsAndListsItsModes) {
    // The backend's functions append here, so the final comparison checks the arguments and the
    // order of the calls together.
    std::vector<std::string> applied;
    Screen::Backend b;
    b.setResolution = [&](const Resolution& r, bool full) { applied.push_back(r.ToString() + (full ? " full" : " window")); };
    b.setVSyncCount = [&](int n) { applied.push_back("vsync " + std::to_string(n)); };
    b.fullScreenModes = [] { return std::vector<Resolution>{{1920, 1080, 60}, {1280, 720, 60}}; };
    b.refreshRate = [] { return 75; };
    Screen::SetBackend(b);
    // The rate now comes from the backend instead of the 60 Hz used without a window.
    EXPECT_EQ(Screen::currentResolution().refreshRate, 75);
    EXPECT_EQ(Screen::resolutions().size(), 2u);
    Screen::SetResolution(1280, 720, true, 60);
    // A refresh rate of 0 reaches the backend as 60, not as the 75 that its refreshRate reports.
    Screen::SetResolution(800, 600, false, 0);
    Screen::SetVSyncCount(1);
    EXPECT_EQ(applied, (std::vector<std::string>{"1280 x 720 @ 60Hz full", "800 x 600 @ 60Hz window", "vsync 1"}));
}

TEST_F(ScreenTest, BeforeUpdateRunsAfterTheFixedStepsAndBeforeAnyUpdate) {
    auto& rec = engine::SceneObject::Create("R").AddComponent<Recorder>();
    (void)rec;
    // The first step gets the recorder past its start, and Take drops those entries, so the log
    // examined below covers one ordinary frame.
    Steps(1);
    Take();
    eng->beforeUpdate.Add([] { CallLog().push_back("beforeUpdate"); });
    Steps(1);
    const auto log = Take();
    const auto hook = std::find(log.begin(), log.end(), "beforeUpdate");
    const auto update = std::find(log.begin(), log.end(), "R.Update");
    const auto fixed = std::find(log.begin(), log.end(), "R.FixedUpdate");
    // Both entries must be found first: a missing "R.Update" would give end(), which lies after
    // any hook and would let the order check pass.
    ASSERT_NE(hook, log.end());
    ASSERT_NE(update, log.end());
    EXPECT_LT(hook, update);
    // A frame need not contain a fixed step, so this order is checked only when one was logged.
    if (fixed != log.end()) {
        EXPECT_LT(fixed, hook);
    }
}

}  // namespace
}  // namespace enginetest
