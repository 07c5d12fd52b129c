// The performance manager: budget errors logged once each with their exact text, the CPU
// budget never firing before the calibration, simulated instances made and trimmed oldest
// first, the simulated spending bounded, and the script time measured around the frame's
// per-frame work.
#include "PerformanceFixture.h"

#include "platform/engine/Scene/Instantiate.h"
#include "platform/render/Camera.h"
#include "toolkit/DebugTools/Performance/PerformanceBudgetManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace debugtest {
namespace {

using KestruneTools::BuildModeType;
using KestruneTools::DebugTools::PerformanceBudgetManager;
using KestruneTools::DebugTools::PerformanceTemplate;
using KestruneTools::DebugTools::PerformanceTemplateBudget;

// A component whose Update takes `ms` of real time.
class SlowUpdate : public engine::Component {
public:
    int ms = 0;

protected:
    // Sleeps in real time, because the script time this component is meant to raise is measured in
    // real milliseconds.
    void Update() override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

class PerformanceBudgetTest : public PerformanceTest {
protected:
    // Makes an object that counts as one shown template called name. AddComponent enables the
    // component while its name is still empty, so the count has to be added by hand under the real
    // name. The entry under "" must go: it would be a template without a budget and add an error
    // line the tests do not expect.
    static PerformanceTemplate& Shown(const std::string& name) {
        auto& t = engine::SceneObject::Create(name).AddComponent<PerformanceTemplate>();
        t.templateName = name;
        t.ChangeCount(1);  // the name was set after OnEnable counted it under ""
        PerformanceTemplate::shownCounts().erase("");
        return t;
    }
    // The switch alone is not enough: the checks also need the Develop mode, as the test with the
    // Test mode below shows.
    static void Track() {
        perf().performanceBudgetTracking = true;
        SetMode(BuildModeType::Develop);
    }
};

TEST_F(PerformanceBudgetTest, EachOverBudgetTemplateIsLoggedOnceAndLaterOnesNever) {
    Track();
    // An entry holds the name, the highest allowed count and the number of simulated instances.
    // Here two balls are allowed and none are simulated.
    perf().templatesBudget = {{"Ball", 2, 0}};
    for (int i = 0; i < 3; ++i) Shown("Ball");
    Shown("Box");  // no budget entry: budget 0
    testsupport::ErrorLog errors;
    PerformanceBudgetManager::instance();
    Steps(2);
    // One check reports every template that is over: 3 balls against 2, and 1 box against 0.
    EXPECT_EQ(errors.lines,
              (std::vector<std::string>{"template Ball count is 3 excedes budget 2. Performance problems inbound",
                                        "template Box count is 1 excedes budget 0. Performance problems inbound"}));
    Shown("Cone");
    // Sixty steps make one second, so seven seconds would hold two more checks at the three-second
    // interval, and the new cone has no budget either.
    Steps(60 * 7);
    EXPECT_EQ(errors.count(), 2) << "no template check runs after the first report";
}

TEST_F(PerformanceBudgetTest, TemplateCheckRepeatsEveryThreeSecondsUntilOneIsOver) {
    Track();
    // One ball against a budget of one is not over, since only a count above the budget is
    // reported.
    perf().templatesBudget = {{"Ball", 1, 0}};
    Shown("Ball");
    auto& manager = PerformanceBudgetManager::instance();
    testsupport::ErrorLog errors;
    Steps(2);
    EXPECT_EQ(errors.count(), 0);
    // The first check ran within the two steps and set the wait back to three seconds. At most
    // about 0.03 seconds have passed since.
    EXPECT_GT(manager.remainingToCheckTemplates, 2.9f);
    Shown("Ball");
    Steps(60);
    EXPECT_EQ(errors.count(), 0) << "the next check is three seconds after the last";
    // With the steps before, this makes 2 + 60 + 122 = 184 frames, about 3.07 seconds, just past
    // the second check.
    Steps(60 * 2 + 2);
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.lines[0], "template Ball count is 2 excedes budget 1. Performance problems inbound");
}

TEST_F(PerformanceBudgetTest, CPUBudgetErrorOnceAndNeverBeforeCalibration) {
    Track();
    perf().CPUPerformanceBudget = -1;  // any measured frame exceeds it
    // A negative speed means not calibrated. The items spent are then not a number, and every
    // "greater than" comparison with that is false, so even a budget of -1 is not exceeded.
    Local::instance().cpuSpeed = -1.0;
    testsupport::ErrorLog errors;
    PerformanceBudgetManager::instance();
    Steps(5);
    EXPECT_TRUE(std::isnan(PerformanceBudgetManager::GetCPUItemsSpent()));
    EXPECT_EQ(errors.count(), 0) << "not a number is never above the budget";

    Local::instance().cpuSpeed = 1.0;  // a frame of less than half a second spends 0 items
    Steps(5);
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.lines[0], "CPU budget exceeded (0/-1)");
    // These frames are over the budget as well, so the unchanged count shows that the error is not
    // repeated.
    Steps(5);
    EXPECT_EQ(errors.count(), 1);
}

TEST_F(PerformanceBudgetTest, NoChecksOutsideDevelopWhileSimulatedInstancesFollowTheirCount) {
    perf().performanceBudgetTracking = true;
    perf().CPUPerformanceBudget = -1;
    // With a known speed and a budget of -1, and with two balls against a budget of 0, both checks
    // would report in Develop. The empty error log therefore comes from the mode alone.
    Local::instance().cpuSpeed = 1000.0;
    SetMode(BuildModeType::Test);
    perf().templatesBudget = {{"Ball", 0, 2}};
    engine::SceneObject::Create("Camera").AddComponent<render::Camera>();
    auto& source = Shown("Ball");
    auto& manager = PerformanceBudgetManager::instance();
    // The prototype is registered before its source is destroyed, and instances can still be made
    // from it afterwards. It is not itself counted as shown, which is why the count below is 2 and
    // not 3.
    manager.AddSimulationPrototype(source.gameObject());
    engine::Destroy(&source.gameObject());
    testsupport::ErrorLog errors;
    manager.UpdateSimulatedTemplates();
    Steps(10);
    EXPECT_EQ(errors.count(), 0);
    EXPECT_EQ(manager.simulatedTemplates["Ball"].size(), 2u);
    EXPECT_EQ(PerformanceTemplate::GetCount("Ball"), 2) << "only the simulated instances are shown";
}

TEST_F(PerformanceBudgetTest, LoweringTheSimulatedCountDestroysTheOldest) {
    perf().templatesBudget = {{"Ball", 5, 3}};
    perf().templatesSimulationDist = 10.0f;
    // The spread is a share of the distance: 0.1 of 10 units lets an instance lie up to 1 unit
    // from the point ten units ahead of the camera.
    perf().templatesSimulationDisp = 0.1f;
    render::Camera& camera = engine::SceneObject::Create("Camera").AddComponent<render::Camera>();
    auto& source = Shown("Ball");
    auto& manager = PerformanceBudgetManager::instance();
    manager.AddSimulationPrototype(source.gameObject());
    engine::Destroy(&source.gameObject());
    manager.UpdateSimulatedTemplates();
    Steps(1);
    // A copy of the list, so the test still holds all three handles after the manager has trimmed
    // its own. A handle to a destroyed instance tests false.
    auto made = manager.simulatedTemplates["Ball"];
    ASSERT_EQ(made.size(), 3u);
    for (auto& t : made) {
        ASSERT_TRUE(t);
        EXPECT_EQ(t->transform().parent(), &camera.transform());
        const glm::vec3 p = t->transform().localPosition();
        EXPECT_NEAR(p.z, 10.0f, 1.0f + 1e-4f) << "about ten units in front, spread by at most one";
        EXPECT_LE(std::hypot(p.x, p.y, p.z - 10.0f), 1.0f + 1e-4f);
    }
    EXPECT_EQ(PerformanceTemplate::GetCount("Ball"), 3);

    // Going from three to one removes the two at the front of the list, which were made first.
    // made[2], the newest, must be the very object that stays.
    perf().templatesBudget[0].simulatedCount = 1;
    manager.UpdateSimulatedTemplates();
    Steps(1);
    EXPECT_FALSE(made[0]);
    EXPECT_FALSE(made[1]);
    ASSERT_TRUE(made[2]);
    ASSERT_EQ(manager.simulatedTemplates["Ball"].size(), 1u);
    EXPECT_EQ(manager.simulatedTemplates["Ball"][0].get(), made[2].get());
    EXPECT_EQ(PerformanceTemplate::GetCount("Ball"), 1);
}

TEST_F(PerformanceBudgetTest, MissingPrototypeOrCameraIsLoggedAndMakesNothing) {
    perf().templatesBudget = {{"Ghost", 0, 2}};
    engine::SceneObject::Create("Camera").AddComponent<render::Camera>();
    // The log starts before the manager exists, because creating the manager already tries to make
    // the ghosts and logs the error. The explicit call after it must not log a second one.
    testsupport::ErrorLog errors;
    auto& manager = PerformanceBudgetManager::instance();  // its enable makes the instances
    manager.UpdateSimulatedTemplates();
    EXPECT_TRUE(manager.simulatedTemplates["Ghost"].empty());
    EXPECT_EQ(errors.count(), 1) << "once per name";
    EXPECT_TRUE(errors.Contains("Ghost"));

    perf().templatesBudget = {{"Ball", 0, 2}};
    auto& source = Shown("Ball");
    manager.AddSimulationPrototype(source.gameObject());
    engine::Destroy(&source.gameObject());
    engine::Destroy(&render::Camera::main()->gameObject());
    // A step lets the destroyed camera go. The errors are cleared only after it, so that the list
    // holds nothing but what the two calls below log.
    Steps(1);
    errors.lines.clear();
    manager.UpdateSimulatedTemplates();
    manager.UpdateSimulatedTemplates();
    EXPECT_EQ(errors.lines, std::vector<std::string>{"simulated instances of Ball need a main camera"});
    EXPECT_TRUE(manager.simulatedTemplates["Ball"].empty());
}

TEST_F(PerformanceBudgetTest, SimulatedSpendingIsBoundedWhereverItComesFrom) {
    struct Case {
        std::int64_t typed;
        std::int64_t kept;
        int errors;
    };
    // Values within the range are kept silently; a value outside goes to the nearer bound with one
    // error. So 500 stays 500, -3 becomes 0, and both one above the maximum and the largest 64-bit
    // value become the maximum.
    const Case cases[] = {{500, 500, 0}, {-3, 0, 1}, {Settings::kMaxSimulatedSpending + 1, Settings::kMaxSimulatedSpending, 1},
                          {INT64_MAX, Settings::kMaxSimulatedSpending, 1}};
    for (const Case& c : cases) {
        testsupport::ErrorLog errors;
        EXPECT_EQ(perf().SetSimulatedSpending(c.typed), c.kept) << c.typed;
        EXPECT_EQ(perf().CPUPerformanceSimulatedSpending, c.kept);
        EXPECT_EQ(errors.count(), c.errors) << c.typed;
    }
    EXPECT_EQ(Settings::BoundSimulatedCount(5000), Settings::kMaxSimulatedCount);
    EXPECT_EQ(Settings::BoundSimulatedCount(-1), 0);
}

TEST_F(PerformanceBudgetTest, ScriptTimeCoversEveryUpdateAndAveragesTheLastHundredFrames) {
    auto& manager = PerformanceBudgetManager::instance();
    Steps(2);
    auto& slow = engine::SceneObject::Create("Slow").AddComponent<SlowUpdate>();
    slow.ms = 12;
    Steps(3);
    // A sleep lasts at least as long as asked, so the lower bound of 12 holds on a slow machine
    // too.
    EXPECT_GE(PerformanceBudgetManager::lastFrameScriptsElapsedMS(), 12);
    slow.ms = 0;
    // The window holds 100 frames, so 120 quick ones push out all the frames that slept.
    Steps(120);
    EXPECT_EQ(manager.lastFramesScriptsElapsedMS.size(), 100u);
    EXPECT_LT(PerformanceBudgetManager::scriptsMSPerFrame(), 2.0f) << "the slow frames left the window";
    Local::instance().cpuSpeed = 1000.0;
    const float spent = PerformanceBudgetManager::GetCPUItemsSpent();
    // The average in milliseconds is turned into seconds, multiplied by the speed in items per
    // second and rounded to a whole number. At a speed of 1000, 1.2 ms gives 1 item.
    EXPECT_EQ(spent, std::nearbyint(PerformanceBudgetManager::scriptsMSPerFrame() * 0.001f * 1000.0f));
}

TEST_F(PerformanceBudgetTest, CalibrationTakesAboutASecondAndGivesAPositiveSpeed) {
    Local::instance().cpuSpeed = -1.0;
    // The calibration blocks the caller and no frames run meanwhile, so its length is taken from
    // the real clock. The upper bound leaves room for a loaded machine.
    const auto start = std::chrono::steady_clock::now();
    PerformanceBudgetManager::instance().CalcCPUSpeed();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(seconds, 1.0);
    EXPECT_LT(seconds, 3.0);
    EXPECT_TRUE(Local::CPUSpeedKnown());
    EXPECT_GT(Local::CPUSpeed(), 100.0);
}

}  // namespace
}  // namespace debugtest
