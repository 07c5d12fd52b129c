/*
 * Drives the game clock's offline accounting with a hand-set UTC clock and checks how the gaps it
 * finds reach durable processes. A test builds a manual root, often over a saved time stamp, then
 * reads the offline list on GameTime and the running totals on GameTimeController. Later frames
 * come from moving the fake clock and calling UpdateManual, so wall time and frame time can be
 * made to disagree. The last test does without a root and steps a process system directly.
 */
#include "toolkit/ECSGame/GameTimeController.h"

#include "EcsGameFixture.h"
#include "GameControllers.h"
#include "toolkit/ECSGame/DurableProcess.h"
#include "toolkit/ECSGame/ECSUtils.h"

namespace {
using namespace ecsgametest;

// Ticks are integers, so fractions multiply first: 15 * kSecond / 10 is 1.5 s, while 15 / 10 on
// its own would already be cut to 1.
constexpr std::int64_t kSecond = GameTimeController::kTicksPerSecond;
// 2026-01-01 in ticks since year 1.
constexpr std::int64_t kStart = GameTimeController::kUnixEpochTicks + 1767225600LL * kSecond;

class OfflineTimeTest : public EcsGameTest {
protected:
    void SetUp() override {
        EcsGameTest::SetUp();
        // The lambda reads the member at call time, so a test moves the clock by changing now. It
        // is installed before a root exists because start-up already compares the clock with the
        // saved stamp.
        GameTimeController::SetUtcClock([this] { return now; });
    }
    void RegisterTypes(reflect::Registry& reg) override { RegisterGameControllers(reg); }
    // A manual root whose saved world holds the time stamp and the given processes.
    TestRoot& StartWithSave(std::int64_t stamp, std::vector<DurableProcess> processes = {}) {
        // Both lambdas capture by value: load is stored in the root and needs its own copy of the
        // stamp and the processes after this function's parameters are gone.
        return CreateRoot<TestRoot>([=](TestRoot& r) {
            r.runningType = GameRunningType::Manual;
            r.load = [=] {
                // The three values are the last online stamp, 100 s already spent online and 20 s
                // already spent offline. The totals expected in the tests start from these.
                ECSUtils::CreateEntity(GameTimeData{stamp, 100, 20});
                for (const DurableProcess& p : processes) ECSUtils::CreateEntity(p);
                return true;
            };
        });
    }
    GameTime& Time(TestRoot& root) { return *root.Get<GameTime>(); }
    std::int64_t now = kStart;
};

TEST_F(OfflineTimeTest, NewWorldReportsFirstLaunch) {
    TestRoot& root = CreateRoot<TestRoot>([](TestRoot& r) { r.runningType = GameRunningType::Manual; });
    ASSERT_EQ(Time(root).offline.size(), 1u);
    EXPECT_EQ(Time(root).offline[0], std::make_pair(0.0f, OfflineType::FirstLaunch));
    EXPECT_EQ(GameTimeController::data().lastOnlineTimestamp, kStart);
    EXPECT_EQ(GameTimeController::totalOfflineTime(), 0);
}

TEST_F(OfflineTimeTest, StartUpGapIsReportedAsAppClosed) {
    struct Case {
        std::int64_t ago;
        float expected;
    };
    // Half a second counts here although the per-frame check ignores gaps that small: the start-up
    // gap has no one-second threshold.
    for (const Case c : {Case{7200 * kSecond, 7200}, Case{kSecond / 2, 0.5f}}) {
        TestRoot& root = StartWithSave(kStart - c.ago);
        ASSERT_EQ(Time(root).offline.size(), 1u);
        EXPECT_NEAR(Time(root).offline[0].first, c.expected, c.expected * 1e-6);
        EXPECT_EQ(Time(root).offline[0].second, OfflineType::AppClosed);
        EXPECT_NEAR(GameTimeController::totalOfflineTime(), 20 + c.expected, 1e-3);
        EXPECT_NEAR(Time(root).totalTime, 120, 1e-3);  // before this update's gap
        // Root and world both go, so the next case loads its save into an empty world instead of
        // adding a second time stamp to the first one.
        engine::DestroyImmediate(&root.gameObject());
        ecs::World::DisposeDefault();
    }
}

TEST_F(OfflineTimeTest, ClockSetBackIsNotApplied) {
    TestRoot& root = StartWithSave(kStart + 3600 * kSecond);
    EXPECT_TRUE(Time(root).offline.empty());
    EXPECT_EQ(GameTimeController::totalOfflineTime(), 20);
    // The stamp follows the clock backwards, so the next gap is measured from the present and not
    // from a point an hour ahead.
    EXPECT_EQ(GameTimeController::data().lastOnlineTimestamp, kStart);
}

TEST_F(OfflineTimeTest, BrokenStampDoesNotOverflow) {
    // kStart minus the smallest int64 does not fit in an int64. Plain wrap-around would give a
    // negative gap, which the positive check below rules out.
    TestRoot& root = StartWithSave(std::numeric_limits<std::int64_t>::min());
    ASSERT_EQ(Time(root).offline.size(), 1u);
    EXPECT_GT(Time(root).offline[0].first, 0);
}

TEST_F(OfflineTimeTest, PlayGapsAboveOneSecondAreOutOfFocus) {
    TestRoot& root = StartWithSave(kStart);
    Time(root).offline.clear();
    struct Case {
        std::int64_t wall;
        float dt;
        bool reported;
        float gap;
    };
    const Case cases[] = {
        {15 * kSecond / 10, 0.1f, true, 1.4f},     // 1.5 s of wall clock over a 0.1 s frame
        {105 * kSecond / 100, 0.1f, false, 0},     // 0.95 s beyond the frame: frame jitter
        {kSecond / 100, 0.5f, false, 0},           // game time sped up: negative gap
        {3 * kSecond, 0.0f, true, 3.0f},           // game time stopped
    };
    // The cases share one root, so the totals add up over the loop. The clock moves first because
    // the update compares the wall-clock step with the dt it is given.
    for (const Case& c : cases) {
        now += c.wall;
        Time(root).offline.clear();
        root.UpdateManual(c.dt);
        ASSERT_EQ(Time(root).offline.size(), c.reported ? 1u : 0u) << c.wall;
        if (c.reported) {
            EXPECT_NEAR(Time(root).offline[0].first, c.gap, 1e-4);
            EXPECT_EQ(Time(root).offline[0].second, OfflineType::AppOutOfFocus);
        }
        // The stamp moves on even when nothing was reported; otherwise small differences would
        // pile up over frames into a false gap.
        EXPECT_EQ(GameTimeController::data().lastOnlineTimestamp, now);
    }
    // Just the two reported gaps count: the 0.95 s of jitter is dropped, not saved up.
    EXPECT_NEAR(GameTimeController::totalOfflineTime(), 20 + 1.4f + 3.0f, 1e-3);
    // Online time is the sum of the frame times, 0.1 + 0.1 + 0.5 + 0, whatever the wall clock did.
    EXPECT_NEAR(GameTimeController::totalOnlineTime(), 100 + 0.7f, 1e-3);
}

TEST_F(OfflineTimeTest, DurableProcessesRunThroughOfflineTime) {
    // The third argument says whether offline time advances the process. The durations, 1000 and
    // 2000 s, exceed what 600 s offline can add, so no process reaches its end and the elapsed
    // values show the pure advance.
    auto ticking = DurableProcess::Create(1000, 0, true);
    auto fast = DurableProcess::Create(2000, 0, true);
    fast.SetSpeed(2);
    auto paused = DurableProcess::Create(1000, 0, true);
    paused.paused = true;
    const auto online = DurableProcess::Create(1000, 0, false);
    TestRoot& root = StartWithSave(kStart - 600 * kSecond, {ticking, fast, paused, online});
    (void)root;
    // The indices below rely on entities being visited in the order load created them: ticking,
    // fast, paused, online.
    std::vector<float> elapsed;
    ECSUtils::ForEachEntityWith<DurableProcess>(
        [&](ecs::Entity e) { elapsed.push_back(ECSUtils::GetComponentData<DurableProcess>(e).elapsed); });
    ASSERT_EQ(elapsed.size(), 4u);
    EXPECT_NEAR(elapsed[0], 600, 1e-3);
    // Speed scales offline time too: 600 s at speed 2.
    EXPECT_NEAR(elapsed[1], 1200, 1e-3);
    EXPECT_EQ(elapsed[2], 0);
    EXPECT_EQ(elapsed[3], 0);
}

// Counts the processes it sees finish.
class FinishCounter : public AbstractDurableProcessSystem<DurableProcess> {
public:
    // Keeps duplicates, so a process reported twice would show up as two entries.
    std::vector<ecs::Entity> finished;
    void OnFinished(ecs::Entity e, DurableProcess) override { finished.push_back(e); }
};

TEST_F(OfflineTimeTest, ProcessFinishesOnce) {
    FinishCounter& system = ecs::World::Default().GetOrCreateSystem<FinishCounter>();
    EXPECT_FALSE(system.Enabled());  // only the root drives controllers
    auto p = DurableProcess::Create(10, 0, false);
    p.SetSpeed(2);
    const ecs::Entity e = ECSUtils::CreateEntity(p);
    const ecs::Entity zero = ECSUtils::CreateEntity(DurableProcess{});  // finished at once
    // At speed 2 each update adds 2 s, so four of them reach 8 of 10 and the process is still
    // running.
    for (int i = 0; i < 4; ++i) system.Update(1.0f, false);
    EXPECT_TRUE(system.finished.empty());
    EXPECT_TRUE(ECSUtils::IsInProcess(e));
    // The fifth update reaches 10 and finishes the process; the sixth and the 100 s of offline
    // time must neither report it again nor push elapsed past 10.
    system.Update(1.0f, false);
    system.Update(1.0f, false);
    system.ApplyOfflineTime(100, OfflineType::AppClosed);
    // The list holds e alone: the zero-length process was over before the system saw it and gets
    // no report.
    EXPECT_EQ(system.finished, std::vector<ecs::Entity>{e});
    EXPECT_FALSE(ECSUtils::IsInProcess(e));
    // An entity without a process component counts as not in process.
    EXPECT_FALSE(ECSUtils::IsInProcess(ECSUtils::CreateEntity()));
    EXPECT_EQ(ECSUtils::GetComponentData<DurableProcess>(zero).elapsed, 0);
    EXPECT_NEAR(ECSUtils::GetComponentData<DurableProcess>(e).elapsed, 10, 1e-6);

    // FirstLaunch advances nothing, and a finished process's entity may go in OnFinished.
    const ecs::Entity offline = ECSUtils::CreateEntity(DurableProcess::Create(5, 0, true));
    system.ApplyOfflineTime(100, OfflineType::FirstLaunch);
    EXPECT_EQ(ECSUtils::GetComponentData<DurableProcess>(offline).elapsed, 0);
}

}  // namespace
