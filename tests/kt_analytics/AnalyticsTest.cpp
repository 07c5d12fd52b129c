// The switched-off analytics and A/B-test modules: the reachability text, test option names
// (an index outside the options is logged, never read), and event operations that do nothing.
#include "toolkit/Analytics/ABTestsConfig.h"
#include "toolkit/Analytics/AnalyticsEventManager.h"

#include "platform/engine/Scene/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/SceneObject.h"

#include <gtest/gtest.h>

namespace {

using namespace KestruneTools::Analytics;

// Exercises the analytics manager's static reachability calls, its event methods on a live
// component, and the plain A/B configuration structs, which need no engine. The reachability
// provider and the log echo are process-wide settings, so they outlast the test that sets them.
TEST(Analytics, InternetReachability) {
    EXPECT_EQ(AnalyticsEventManager::internetStr(), "available");
    engine::Application::SetInternetReachabilityProvider([] { return false; });
    EXPECT_FALSE(AnalyticsEventManager::internet());
    EXPECT_EQ(AnalyticsEventManager::internetStr(), "not_available");
    // An empty provider brings back the default answer, so later tests do not inherit the offline
    // one.
    engine::Application::SetInternetReachabilityProvider({});
    EXPECT_TRUE(AnalyticsEventManager::internet());
}

TEST(Analytics, EventOperationsDoNothingAndTheManagerPublishesItself) {
    engine::Log::SetEcho(false);
    engine::Engine eng;
    auto& manager = engine::SceneObject::Create("Analytics").AddComponent<AnalyticsEventManager>();
    EXPECT_EQ(AnalyticsEventManager::instance(), &manager);
    // Capture starts once the manager exists, so any entry would come from the event calls.
    engine::LogCapture log;
    manager.LevelStart("1");
    manager.LevelFailed("1");
    manager.LevelFinish("1B");
    manager.OnAdPressed(KestruneTools::Ads::AdType::RewardedVideo, "core_skip_rv", true);
    manager.OnAdShowingFinished(KestruneTools::Ads::AdType::Interstitial, "winLevel_next_fs", "success");
    EXPECT_TRUE(log.Entries().empty());
    // Stays false even though an ad was reported above with true.
    EXPECT_FALSE(manager.isWatchedSent);
}

TEST(ABTests, OptionNamesAndEnabled) {
    TestConfig test;
    test.name = "FS";
    test.options = {{"30", 1}, {"60", 3}};
    EXPECT_TRUE(test.enabled());
    struct Case {
        int index;
        const char* name;
    };
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    // With two options, 0 and 1 are valid: index 1 gives FS + _ + 60. Index 2 is one past the end
    // and -1 lies below the start; both give an empty name and one error each, hence the 2 below.
    for (const Case& c : {Case{0, "FS_30"}, Case{1, "FS_60"}, Case{2, ""}, Case{-1, ""}})
        EXPECT_EQ(test.GetOptionName(c.index), c.name) << c.index;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_EQ(test.GetOptionName(TestOptionConfig{"x", 1}), "FS_x");
    // Index 0 counts as set and disables the test, so the default cannot be 0.
    test.disabledAlwaysEventInd = 0;
    EXPECT_FALSE(test.enabled());
    EXPECT_EQ(TestOptionConfig{}.optionMass, 1);
    EXPECT_FALSE(ABTestsConfig{}.showOnMainWindow);
}

}  // namespace
