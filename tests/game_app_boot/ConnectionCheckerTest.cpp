// The connection checker's cycles against the fake prober: what each cycle publishes at which
// level, when cycles start and end (scaled time, the strict timeout), and that pings never
// outlive their cycle or the checker.
#include "game/App/Boot/ConnectionChecker.h"
#include "tests/game_app_boot/BootFixture.h"

#include <string>
#include <vector>

namespace {

using namespace boottest;

class ConnectionCheckerTest : public BootTest {
protected:
    // A checker pinging `servers`, its news recorded; it starts with the next frame.
    ConnectionChecker& MakeChecker(std::vector<std::string> servers) {
        auto& object = engine::SceneObject::Create("ConnectionChecker");
        object.SetActive(false);
        auto& c = object.AddComponent<ConnectionChecker>();
        c.servers = std::move(servers);
        c.ConnectionAvaiable.Add([this](bool v) { news.push_back(v); });
        object.SetActive(true);
        return c;
    }
    // Runs frames until `seconds` of game time have passed since the engine started.
    void RunTo(double seconds) {
        while (engine::Time::timeAsDouble() + 1e-6 < seconds) eng->Step();
    }
    int pings() const { return static_cast<int>(fake.pinged().size()); }

    std::vector<bool> news;
};

TEST_F(ConnectionCheckerTest, WithTheCheckOffTheFirstCyclePublishesOnlineOnceAndNothingPings) {
    StartRoot(10);
    config->checkInternet = false;
    auto& c = MakeChecker({"a"});
    RunTo(30);
    EXPECT_TRUE(c.Available());
    EXPECT_EQ(news, std::vector<bool>{true});
    EXPECT_EQ(pings(), 0);
}

TEST_F(ConnectionCheckerTest, AnUnansweredCycleCountsAsOnlineUpToTheRequiredLevel) {
    struct Row {
        int level;
        int requiredLevel;
        bool expected;
    };
    const std::vector<Row> rows = {{0, 3, true}, {3, 3, true}, {4, 3, false}, {9, 3, false}, {5, 5, true}, {0, -1, false}};
    for (const Row& r : rows) {
        TearDown();
        SetUp();
        news.clear();
        StartRoot(r.level);
        config->checkInternetLevel = r.requiredLevel;
        auto& c = MakeChecker({"a", "b"});
        RunTo(3.5);  // one full timeout
        EXPECT_EQ(c.Available(), r.expected) << "level " << r.level << " required " << r.requiredLevel;
        EXPECT_EQ(news, r.expected ? std::vector<bool>{true} : std::vector<bool>{}) << "level " << r.level;
    }
}

TEST_F(ConnectionCheckerTest, AnyAnswerPublishesOnlineAndTheNextCycleWaitsTheFrequency) {
    StartRoot(10);
    fake.Answer("b", {true, 0.3f});
    auto& c = MakeChecker({"a", "b", "c"});
    RunTo(0.25);
    EXPECT_FALSE(c.Available()) << "no answer yet";
    RunTo(0.6);
    EXPECT_TRUE(c.Available());
    EXPECT_EQ(news, std::vector<bool>{true});
    EXPECT_EQ(c.pingsUnderWay(), 0) << "the cycle let its pings go";
    EXPECT_EQ(fake.liveCount(), 0);
    EXPECT_EQ(fake.pinged(), (std::vector<std::string>{"a", "b", "c"}));
    RunTo(5.3);
    EXPECT_EQ(pings(), 3) << "online: five seconds between cycles";
    RunTo(6.0);
    EXPECT_EQ(pings(), 6);
    EXPECT_EQ(news, std::vector<bool>{true}) << "staying online publishes nothing new";
}

TEST_F(ConnectionCheckerTest, LosingTheConnectionAboveTheRequiredLevelPublishesOfflineAndCyclesBackToBack) {
    StartRoot(4);
    fake.Queue("a", {true, 0.0f});  // the first cycle is answered, none after it
    auto& c = MakeChecker({"a"});
    RunTo(0.5);
    ASSERT_TRUE(c.Available());
    RunTo(5.0);
    EXPECT_EQ(pings(), 1);
    RunTo(5.5);
    EXPECT_EQ(pings(), 2) << "the second cycle started after five seconds";
    RunTo(8.0);
    EXPECT_TRUE(c.Available()) << "the timeout (3 s) has not passed yet";
    RunTo(9.0);
    EXPECT_FALSE(c.Available());
    EXPECT_EQ(news, (std::vector<bool>{true, false}));
    // Offline, each cycle follows the last at once and lasts just over the timeout.
    const int atOffline = pings();
    RunTo(9.0 + 3.0 * 3 + 0.5);
    EXPECT_GE(pings() - atOffline, 2);
    EXPECT_LE(pings() - atOffline, 3);
    // The answer comes back: online again, published once.
    fake.Answer("a", {true, 0.0f});
    RunTo(25.0);
    EXPECT_TRUE(c.Available());
    EXPECT_EQ(news, (std::vector<bool>{true, false, true}));
}

TEST_F(ConnectionCheckerTest, TheTimeoutIsStrictAndOnScaledTime) {
    // Half-second frames keep the clock exact: the cycle's test at exactly 3 s does not end it.
    engine::Time::SetFixedFrameDelta(0.5f);
    StartRoot(10);
    auto& c = MakeChecker({"a"});
    eng->Step();  // the checker starts: the first cycle pings
    ASSERT_EQ(pings(), 1);
    const double start = engine::Time::timeAsDouble();
    // With the time scale at 0 no timeout passes, however many frames run.
    engine::Time::SetTimeScale(0);
    Steps(200);
    EXPECT_EQ(pings(), 1);
    EXPECT_EQ(c.pingsUnderWay(), 1);
    engine::Time::SetTimeScale(1);
    std::vector<double> at;
    for (int i = 0; i < 9; ++i) {
        eng->Step();
        if (c.pingsUnderWay() == 0 || pings() > 1) at.push_back(engine::Time::timeAsDouble() - start);
    }
    // Ended in the frame at 3.5 s (more than 3), the next cycle pinging in the frame after.
    ASSERT_FALSE(at.empty());
    EXPECT_DOUBLE_EQ(at.front(), 3.5);
    EXPECT_EQ(pings(), 2);
    EXPECT_TRUE(news.empty()) << "offline from the start publishes nothing";
}

TEST_F(ConnectionCheckerTest, NoServersMeansEveryCycleWaitsTheWholeTimeout) {
    StartRoot(2);
    auto& c = MakeChecker({});
    RunTo(2.9);
    EXPECT_FALSE(c.Available());
    RunTo(3.5);
    EXPECT_TRUE(c.Available()) << "level 2 counts as online without an answer";
    EXPECT_EQ(pings(), 0);
}

TEST_F(ConnectionCheckerTest, AScenelessCheckerTakesTheProbersHosts) {
    StartRoot(10);
    fake.SetHosts({"x:1", "y:2"});
    fake.Answer("y:2", {true, 0.0f});
    auto& c = MakeChecker({});
    EXPECT_EQ(c.servers, (std::vector<std::string>{"x:1", "y:2"}));
    RunTo(0.5);
    EXPECT_TRUE(c.Available());
}

TEST_F(ConnectionCheckerTest, DestroyingTheCheckerMidCycleLetsItsPingsGo) {
    StartRoot(10);
    auto& c = MakeChecker({"a", "b"});
    RunTo(0.5);
    ASSERT_EQ(fake.liveCount(), 2);
    engine::Destroy(&c.gameObject());
    Steps(2);
    EXPECT_EQ(fake.liveCount(), 0);
    RunTo(10);
    EXPECT_EQ(pings(), 2) << "the loop ended with the checker";
}

TEST_F(ConnectionCheckerTest, WithoutAGameRootAnUnansweredCycleCountsAsOnline) {
    auto& c = MakeChecker({"a"});
    RunTo(3.5);
    EXPECT_TRUE(c.Available());
}

}  // namespace
