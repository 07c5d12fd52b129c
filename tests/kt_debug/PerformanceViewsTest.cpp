// The "Performance" tab and the frame-rate item of the "common" tab, through the panel: the
// frame-rate counter's first update and window, the budget text (NaN before calibration, dt 0
// at 0 frames per second), typed simulation values, the statistics text from fixed counters,
// camera and component switches, target frame rate, vertical sync and the resolution list.
#include "PerformanceFixture.h"

#include "platform/engine/Scene/Application.h"
#include "platform/render/Camera.h"
#include "toolkit/DebugTools/Performance/PerformanceBudgetManager.h"
#include "toolkit/DebugTools/Performance/Views/PerformanceDebugView.h"
#include "toolkit/DebugTools/Performance/Views/TargetFrameRateDebugView.h"

#include <gtest/gtest.h>

namespace debugtest {
namespace {

using KestruneTools::DebugPanel;
using KestruneTools::DebugTools::PerformanceDebugView;
using KestruneTools::DebugTools::PerformanceStatsView;
using KestruneTools::DebugTools::ResolutonView;
using KestruneTools::DebugTools::ShowFPS;
using KestruneTools::DebugTools::TargetFrameRateDebugView;

// Fixture for both debug views. It puts back the application-wide frame rate and the static
// counters source that tests here replace, and OpenOn gives a test its live view inside an opened
// panel.
class PerformanceViewsTest : public PerformanceTest {
protected:
    // The base SetUp has to run first, because the lines after it write into the settings it
    // prepares. The views are listed by name here, before OpenOn makes the panel.
    void SetUp() override {
        PerformanceTest::SetUp();
        Local::instance().cpuSpeed = 5000.0;  // no one-second calibration in these tests
        settings().itemViews = {"KestruneTools.DebugTools.PerformanceDebugView",
                                "KestruneTools.DebugTools.TargetFrameRateDebugView"};
        // The target frame rate belongs to the application, not to the panel, so a changed value
        // would carry over into the next test.
        savedFps_ = engine::Application::targetFrameRate();
    }
    // The frame rate and counters source are restored before the base fixture tears down. An empty
    // source drops the lambda that the statistics test installs.
    void TearDown() override {
        engine::Application::SetTargetFrameRate(savedFps_);
        PerformanceStatsView::SetCountersSource({});
        PerformanceTest::TearDown();
    }
    // Opens the panel on the tab titled `title` and returns its first item.
    template <class T>
    T& OpenOn(const std::string& title) {
        // Tabs are matched by title, while the item is chosen by its dynamic type T. The returned
        // reference points into an item owned by the panel's page, so it is usable only as long as
        // that item lives.
        DebugPanel& panel = MakePanel();
        panel.OnOpenPressed();
        // There is no break, so with equal titles the last one wins. An unknown title leaves the
        // current tab shown and ends in the throw below, unless that tab happens to hold a T.
        for (int i = 0; i < panel.tabView.count(); ++i)
            if (panel.tabView.title(i) == title) panel.tabView.SetShownTab(i);
        // One step runs between choosing the tab and reading shownTabs, so the search sees the
        // pages after the switch.
        Steps(1);
        for (const auto& page : panel.shownTabs)
            if (page && page->items)
                for (const auto& item : *page->items)
                    if (auto* t = dynamic_cast<T*>(item.get())) return *t;
        throw std::runtime_error("no item on " + title);
    }
    int savedFps_ = 60;
};

TEST_F(PerformanceViewsTest, FrameRateCounterFirstUpdateAndThreeSecondWindow) {
    ShowFPS fps;
    fps.Tick(0.05f, 0.0f);  // updateTime starts at 0: the very first frame updates
    // One frame in 0.05 s gives 1 / 0.05 = 20, and the next update is then due at 1 s of real
    // time.
    EXPECT_EQ(fps.fps(), 20);
    EXPECT_EQ(fps.updateTime, 1.0f);
    // Frames of 0.5 s up to 2.5 s of real time: no update before each whole second.
    float now = 0.0f;
    // Half seconds add up exactly in binary, so the ticks land on 0.5, 1.0, 1.5, 2.0 and 2.5. At
    // 2.0 the counter holds the 0.05 s frame and four of 0.5 s, 5 frames in 2.05 s. The tick at
    // 2.5 leaves that result standing.
    for (int i = 0; i < 5; ++i) fps.Tick(0.5f, now += 0.5f);
    EXPECT_FLOAT_EQ(fps.fpsFloat(), 5.0f / 2.05f) << "the update at 2 s: every frame so far";
    // Five more half-second frames up to 5 s: the window keeps the newest frames up to the one
    // that makes 3 s, and forgets the older ones.
    for (int i = 0; i < 5; ++i) fps.Tick(0.5f, now += 0.5f);
    // At 5 s the newest six frames make 6 x 0.5 = 3 s, so the rate is 6 / 3 = 2 and the 0.05 s
    // frame no longer counts.
    EXPECT_EQ(fps.dts.size(), 6u);
    EXPECT_FLOAT_EQ(fps.fpsFloat(), 2.0f);
    EXPECT_EQ(fps.fps(), 2);
    // A delta of 0: a frame without time gives 0 frames per second, not infinity.
    ShowFPS still;
    still.Tick(0.0f, 0.0f);
    EXPECT_EQ(still.fpsFloat(), 0.0f);
}

TEST_F(PerformanceViewsTest, PerformanceTabShowsFrameRateAndBudgetText) {
    // The three values are the template name, its budget and its simulated count, shown further
    // down as "Ball 1/2 (0)" once one Ball is counted as shown.
    perf().templatesBudget = {{"Ball", 2, 0}};
    perf().CPUPerformanceBudget = 40;
    perf().CPUPerformanceSimulatedSpending = 3;
    auto& view = OpenOn<PerformanceDebugView>("Performance");
    EXPECT_NE(KestruneTools::DebugTools::PerformanceBudgetManager::existing(), nullptr) << "made with the panel";
    // The shown count is written straight into the shared map without making a Ball, so
    // UpdateShownState must be called by hand to bring the count into the text.
    KestruneTools::DebugTools::PerformanceTemplate::shownCounts()["Ball"] = 1;
    view.budget.UpdateShownState();
    Steps(2);
    EXPECT_EQ(view.fps.text.text(), "FPS=60");
    const std::string text = view.budget.stateLabel->text;
    // Only the part before the CPU speed line is compared whole. The measured CPU figure varies
    // from run to run, so the checks below match the text on both sides of it and skip the number.
    EXPECT_EQ(text.substr(0, text.find("\nCPU speed")), "template shown count/budget (simulated count)\nBall 1/2 (0)");
    // At 60 frames per second a frame takes 1000 / 60 = 16.67 ms, which is shown rounded as 17.
    EXPECT_NE(text.find("\nCPU speed = 5000 items/sec\nfps = 60, dt = 17ms\nCPU "), std::string::npos) << text;
    EXPECT_NE(text.find("/40 (3)"), std::string::npos) << text;

    // Switching the toggle off hides the parent object of the frame-rate text, and the view itself
    // stays in place.
    view.fps.fpsToggle->SetIsOn(false);
    EXPECT_FALSE(view.fps.showFPSParent->visible);
}

TEST_F(PerformanceViewsTest, BudgetTextBeforeCalibrationAndAtZeroFramesPerSecond) {
    auto& view = OpenOn<PerformanceDebugView>("Performance");
    // The speed is made unknown only after the panel has opened with the value from SetUp. A
    // negative speed stands for "not calibrated": the CPU speed line is left out and the spending
    // reads NaN.
    Local::instance().cpuSpeed = -1.0;
    // This view is built outside the panel, so nothing supplies a frame rate. Both the rate and
    // the frame time come out as 0 instead of dividing by zero.
    KestruneTools::DebugTools::PerformanceBudgetDebugView alone;  // no frame counter
    alone.shownStateString = "S";
    EXPECT_EQ(alone.GetFrameMS(), 0.0f);
    EXPECT_EQ(alone.StateText(), "S\nfps = 0, dt = 0ms\nCPU NaN/0 (0)");
    (void)view;
}

TEST_F(PerformanceViewsTest, TypedSimulationValues) {
    perf().templatesBudget = {{"Ball", 4, 0}, {"Box", 2, 0}};
    perf().CPUPerformanceBudget = 70;
    engine::SceneObject::Create("Camera").AddComponent<render::Camera>();
    auto& budget = OpenOn<PerformanceDebugView>("Performance").budget;
    for (const char* name : {"Ball", "Box"}) {
        // Each source object is destroyed right after it is registered. The Box instances counted
        // near the end therefore have to come from what the manager keeps, not from the source.
        auto& source = engine::SceneObject::Create(name).AddComponent<KestruneTools::DebugTools::PerformanceTemplate>();
        source.templateName = name;
        KestruneTools::DebugTools::PerformanceBudgetManager::instance().AddSimulationPrototype(source.gameObject());
        engine::Destroy(&source.gameObject());
    }
    Steps(1);
    struct Case {
        const char* name;
        const char* count;
        std::int64_t cpu;  // simulated spending after the press
        int ball;          // Ball's simulated count after the press
        const char* error; // part of the error logged; empty for none
    };
    // The rows build on each other: each gives the whole state after its press, so a refused entry
    // repeats the values of the row before. "CPU" is matched in any letter case, but template
    // names are exact, so "ball" is refused. Numbers out of range are still applied at the nearest
    // bound, with an error logged: 99999999 becomes the maximum and -4 becomes 0.
    const Case cases[] = {
        {"cpu", "12", 12, 0, ""},
        {"CpU", "7", 7, 0, ""},
        {"Ball", "3", 7, 3, ""},
        {"ball", "5", 7, 3, "template ball does not exist"},
        {"Ball", "x", 7, 3, "not a whole number"},
        {"CPU", "99999999", Settings::kMaxSimulatedSpending, 3, "outside"},
        {"Ball", "-4", Settings::kMaxSimulatedSpending, 0, "outside"},
    };
    for (const Case& c : cases) {
        // A new log for each case keeps errors of earlier rows out of the count.
        testsupport::ErrorLog errors;
        budget.templateNameInput->Edit(c.name);
        budget.templateSimulatedCountInput->Edit(c.count);
        budget.OnApplySimulatedCountPressed();
        EXPECT_EQ(perf().CPUPerformanceSimulatedSpending, c.cpu) << c.name << " " << c.count;
        EXPECT_EQ(perf().templatesBudget[0].simulatedCount, c.ball) << c.name << " " << c.count;
        if (*c.error) {
            EXPECT_TRUE(errors.Contains(c.error)) << c.name << " " << c.count;
        } else {
            EXPECT_EQ(errors.count(), 0) << c.name << " " << c.count;
        }
    }
    // This button raises each simulated count to its template's budget, 4 and 2, and the simulated
    // spending to the CPU budget of 70.
    budget.OnSimulateAllBudgetTemplates();
    EXPECT_EQ(perf().templatesBudget[0].simulatedCount, 4);
    EXPECT_EQ(perf().templatesBudget[1].simulatedCount, 2);
    EXPECT_EQ(perf().CPUPerformanceSimulatedSpending, 70);
    EXPECT_EQ(KestruneTools::DebugTools::PerformanceBudgetManager::instance().simulatedTemplates["Box"].size(), 2u)
        << "the view re-makes the instances after each button";
    // 25.5 has an exact binary form, so plain equality works. Text that is not a number leaves the
    // last good distance in place.
    budget.templateSimulatedDistanceInput->Edit("25.5");
    budget.OnApplySimulatedTemplatesDist();
    EXPECT_EQ(perf().templatesSimulationDist, 25.5f);
    budget.templateSimulatedDistanceInput->Edit("far");
    budget.OnApplySimulatedTemplatesDist();
    EXPECT_EQ(perf().templatesSimulationDist, 25.5f);
}

TEST_F(PerformanceViewsTest, StatisticsTextFromFixedCounters) {
    PerformanceStatsView::Counters c;
    c.graphicsDeviceType = "SDL dummy";
    c.debugBuild = true;
    c.cpuPC = 12;
    c.cpuAndroid = -1;
    c.systemMemoryMB = 16000;
    c.gpuAllocated = 3 * 1048576;
    c.totalReserved = 1048576 * 5 / 2;  // 2.5 mb
    c.totalUsed = 1048576 + 131072;      // 1.125 mb: the half goes to the even neighbour
    // A zero total is printed as N/A, and so are the code figures left unset here. The GPU memory
    // line differs and prints its zero as 0mb.
    c.totalUnused = 0;
    // The lambda captures a copy of the counters, so the change to c at the end of the test does
    // not reach the view. It is installed before the panel opens, so the view reads these fixed
    // values from the start.
    PerformanceStatsView::SetCountersSource([c] { return c; });
    auto& view = OpenOn<PerformanceDebugView>("Performance");
    Steps(1);
    EXPECT_TRUE(PerformanceStatsView::profilerEnabled);
    const std::string expected =
        "graphicsDeviceType=SDL dummy\n"
        "isDebugBuild=True\n"
        "profiler enabled\n"
        "CPU UsagePC(does it work?) = \t12%\n"
        "CPU UsageAndroid(does it work?) = \t-1%\n"
        "RAM memory = \t16000mb\n"
        "GPU memory = \t0mb\n"
        "GPU allocated = \t3.00mb\n"
        "total reserved = \t2.50mb\n"
        "total used = \t1.12mb\n"
        "total unused = \tN/A\n"
        "code heap = \tN/A\n"
        "code used 1 = \tN/A\n"
        "code used 2 = \tN/A\n";
    // The text is checked twice, first from the static function with its tabs and then from the
    // label, where each tab has become a space.
    EXPECT_EQ(PerformanceStatsView::StatsText(c), expected);
    std::string shown = expected;
    std::replace(shown.begin(), shown.end(), '\t', ' ');
    EXPECT_EQ(view.stats.text.text(), shown) << "the label, with tabs as spaces";

    // Only the debug flag changes. The allocation is still 3 mb, so the N/A comes from the flag
    // and not from a missing value.
    c.debugBuild = false;
    EXPECT_NE(PerformanceStatsView::StatsText(c).find("GPU allocated = \tN/A\n"), std::string::npos)
        << "the driver's allocation is shown only in a debug build";
}

TEST_F(PerformanceViewsTest, CameraSwitchListsTogglesAndFallsBackWhenTheListShrinks) {
    // The cameras are listed in the order they are created here, so index 0 is CamA and index 1 is
    // CamB.
    auto& a = engine::SceneObject::Create("CamA").AddComponent<render::Camera>();
    auto& b = engine::SceneObject::Create("CamB").AddComponent<render::Camera>();
    auto& view = OpenOn<PerformanceDebugView>("Performance");
    auto& cams = view.cameras;
    EXPECT_EQ(cams.status->text, "2 cameras, 2 enabled");
    EXPECT_EQ(cams.selector->options(), (std::vector<std::string>{"CamA on", "CamB on"}));
    EXPECT_TRUE(cams.selectedOn->isOn()) << "shows the first camera's state";
    // Selecting a camera only makes the toggle show its state. It is the toggle that changes the
    // camera.
    cams.selector->Select(1);
    EXPECT_TRUE(cams.selectedOn->isOn());
    cams.selectedOn->SetIsOn(false);
    // Switching off reaches both the camera component and its object, so other components on that
    // object stop being active too.
    EXPECT_FALSE(b.enabled());
    EXPECT_FALSE(b.gameObject().activeSelf());
    EXPECT_EQ(cams.status->text, "2 cameras, 1 enabled");
    // The option texts are rebuilt after the toggle, yet the selection stays on index 1 and does
    // not jump back to the first entry.
    EXPECT_EQ(cams.selector->options()[1], "CamB off");
    EXPECT_EQ(cams.selector->value(), 1);

    engine::Destroy(&b.gameObject());
    Steps(1);
    // The list is refreshed by hand after the destroyed camera is gone. Index 1 no longer fits a
    // list of one, so the selection falls back to 0.
    cams.Refresh();
    EXPECT_EQ(cams.selector->value(), 0) << "the remembered index is gone";
    EXPECT_EQ(cams.status->text, "1 cameras, 1 enabled");
    (void)a;
}

// A game component the components switch must turn off.
class GameThing : public engine::Component {};

TEST_F(PerformanceViewsTest, ComponentsSwitchKeepsThePanelWorkingAndRestoresOnlyWhatItTurnedOff) {
    auto& thing = engine::SceneObject::Create("Thing").AddComponent<GameThing>();
    auto& off = engine::SceneObject::Create("Off").AddComponent<GameThing>();
    // This component is off before the switch is used. Turning on everything of its type would
    // wrongly wake it, so the switch has to remember what it turned off itself.
    off.SetEnabled(false);
    auto& camera = engine::SceneObject::Create("Cam").AddComponent<render::Camera>();
    auto& view = OpenOn<PerformanceDebugView>("Performance");
    DebugPanel& panel = *DebugPanel::instance();
    auto& components = view.components;
    EXPECT_TRUE(components.disableButton->visible);
    EXPECT_FALSE(components.enableButton->visible);
    components.disableButton->Press();
    EXPECT_FALSE(thing.enabled());
    EXPECT_TRUE(camera.enabled()) << "engine classes stay on";
    // The panel, its view and the budget manager are components as well. If the switch caught
    // them, the enable button could no longer be reached.
    EXPECT_TRUE(panel.enabled());
    EXPECT_TRUE(view.enabled());
    EXPECT_TRUE(KestruneTools::DebugTools::PerformanceBudgetManager::existing()->enabled());
    EXPECT_TRUE(components.enableButton->visible);
    // Frames run and the panel closes and reopens while game components are off, which shows that
    // the panel depends on none of them. The view reference is used again afterwards, so reopening
    // must keep the same view object.
    Steps(2);
    panel.OnClosePressed();
    panel.OnOpenPressed();
    EXPECT_TRUE(panel.shown()) << "the panel still opens and closes";
    components.enableButton->Press();
    EXPECT_TRUE(thing.enabled());
    EXPECT_FALSE(off.enabled()) << "a component that was off stays off";
    EXPECT_TRUE(components.disableButton->visible);
}

TEST_F(PerformanceViewsTest, ControllersSwitchWithoutAGameRootDoesNothing) {
    auto& controllers = OpenOn<PerformanceDebugView>("Performance").controllers;
    // With nothing to switch, the buttons keep their first state. After a successful press the
    // enable button would take the disable button's place, as in the components switch.
    controllers.disableButton->Press();
    EXPECT_TRUE(controllers.disableButton->visible);
    EXPECT_FALSE(controllers.enableButton->visible);
}

TEST_F(PerformanceViewsTest, TargetFrameRateTypedIsBoundedAndNonNumbersIgnored) {
    engine::Application::SetTargetFrameRate(60);
    auto& rate = OpenOn<TargetFrameRateDebugView>("common").frameRate;
    EXPECT_EQ(rate.curr->text, "TgtFrameRate = 60");
    struct Case {
        const char* typed;
        int kept;
        const char* logged;  // info line, empty for none
    };
    // Each row starts from the rate the previous one left, which is why the log lines name that
    // rate as the old value. Typed rates are held between 10 and 1000, so 100000 gives 1000 and 1
    // gives 10, but 0 is accepted as it stands. Text that is not a number changes and logs
    // nothing.
    const Case cases[] = {
        {"abc", 60, ""}, {"", 60, ""}, {"45", 45, "change targetFrameRate from 60 to 45"},
        {"100000", 1000, "change targetFrameRate from 45 to 1000"}, {"1", 10, "change targetFrameRate from 1000 to 10"},
        {"0", 0, "change targetFrameRate from 10 to 0"},
    };
    for (const Case& c : cases) {
        InfoLog info;
        rate.input->Edit(c.typed);
        rate.set->Press();
        EXPECT_EQ(engine::Application::targetFrameRate(), c.kept) << c.typed;
        EXPECT_EQ(rate.curr->text, "TgtFrameRate = " + std::to_string(c.kept));
        if (*c.logged) {
            EXPECT_TRUE(info.Contains(c.logged)) << c.typed;
        } else {
            EXPECT_TRUE(info.lines.empty()) << c.typed;
        }
    }
}

TEST_F(PerformanceViewsTest, VSyncAndResolutionLists) {
    // The count is set before the panel opens because the list takes its first selection from it.
    // The option index equals the count, so Select(3) sets 3.
    engine::Screen::SetVSyncCount(1);
    auto& item = OpenOn<TargetFrameRateDebugView>("common");
    EXPECT_EQ(item.vSync.view->options(),
              (std::vector<std::string>{"Don't VSync", "VSync 1", "VSync 2", "VSync 3", "VSync 4"}));
    EXPECT_EQ(item.vSync.view->value(), 1);
    InfoLog info;
    item.vSync.view->Select(3);
    EXPECT_EQ(engine::Screen::vSyncCount(), 3);
    EXPECT_TRUE(info.Contains("change vSyncCount from 1 to 3"));

    // The screen is 1080 x 1920 (the fixture): seven more at two thirds each.
    const std::vector<std::string> expected{"1080 x 1920 @ 60Hz", "720 x 1280 @ 60Hz", "480 x 853 @ 60Hz",
                                            "320 x 568 @ 60Hz",   "213 x 378 @ 60Hz",  "142 x 252 @ 60Hz",
                                            "94 x 168 @ 60Hz",    "62 x 112 @ 60Hz"};
    // Each size is two thirds of the one before, cut to a whole number before the next step: 213
    // gives 142, then 94, then 62. Scaling 1080 directly by the seventh power would give 63
    // instead.
    EXPECT_EQ(item.resolution.view->options(), expected);
    EXPECT_EQ(item.resolution.view->value(), 0);
    // A choice applies at once and also puts the screen in full-screen mode. Entry 0 is the
    // resolution the screen had when the list was made.
    item.resolution.view->Select(2);
    EXPECT_EQ(engine::Screen::currentResolution(), (engine::Resolution{480, 853, 60}));
    EXPECT_TRUE(engine::Screen::fullScreen());
    EXPECT_TRUE(info.Contains("change resolution from 1080 x 1920 @ 60Hz to 480 x 853 @ 60Hz"));
    EXPECT_EQ(ResolutonView::MakeList({1, 1, 30}).size(), 8u) << "always eight, even when they shrink to nothing";

    // No step has run since 480 x 853 was chosen, and both this list and the canvas text still
    // read 1080x1920.
    EXPECT_EQ(item.displayModes.dropdown->options(), std::vector<std::string>{"1080x1920 60Hz"})
        << "without a window: the current resolution";
    EXPECT_EQ(item.canvasSize.text->text, "1080x1920");
}

}  // namespace
}  // namespace debugtest

namespace debugtest {
namespace {

TEST_F(PerformanceViewsTest, SleepViewSetsTheSleepAndIgnoresNonNumbers) {
    using KestruneTools::DebugTools::DebugSleeps;
    auto& sleeps = OpenOn<PerformanceDebugView>("Performance").sleeps;
    EXPECT_EQ(sleeps.curr->text, "sleep = 0");
    struct Case {
        const char* typed;
        int kept;
        const char* logged;  // info line, empty for none
    };
    // The rows are cumulative. For 99999 the log line names the typed number while the kept sleep
    // is the bound of 1000, as the next row's old value shows. The last row returns the sleep to
    // 0, the value the first label check expects.
    const Case cases[] = {
        {"5", 5, "change sleep from 0 to 5"},
        {"slow", 5, ""},
        {"99999", DebugSleeps::kMaxSleepMS, "change sleep from 5 to 99999"},
        {"0", 0, "change sleep from 1000 to 0"},
    };
    for (const Case& c : cases) {
        InfoLog info;
        sleeps.input->Edit(c.typed);
        sleeps.set->Press();
        EXPECT_EQ(DebugSleeps::sleepMS(), c.kept) << c.typed;
        EXPECT_EQ(sleeps.curr->text, "sleep = " + std::to_string(c.kept)) << c.typed;
        if (*c.logged) {
            // The whole list of lines is compared, so a second message from one press would fail
            // too.
            EXPECT_EQ(info.lines, std::vector<std::string>{c.logged}) << c.typed;
        } else {
            EXPECT_TRUE(info.lines.empty()) << c.typed;
        }
    }
}

}  // namespace
}  // namespace debugtest
