// The game clock: the time scale from the pause, the debug speed and the root's speed, and the
// soft pause ramp.
#include "CoreTestSupport.h"

#include "platform/engine/Scene/SceneObject.h"
#include "toolkit/core/Time/DebugSettings.h"
#include "toolkit/core/Time/GameTime.h"

#include <vector>

namespace coretest {
namespace {

using engine::Time;
using KestruneTools::DebugSettings;
using KestruneTools::GameTime;

// Stands in for the entity-world game root.
class FakeRoot : public engine::Component, public KestruneTools::IGameClock {
public:
    // These values are exact in binary, so the tests can compare with ==, and they differ from the
    // 0 that is read without a root.
    float time() const override { return 12.5f; }
    float deltaTime() const override { return 0.125f; }
    float timeSpeed() const override { return speed_; }
    void SetTimeSpeed(float s) {
        speed_ = s;
        // The engine's scale is only recomputed on request, so a new speed has to be announced;
        // while paused the scale stays 0 regardless.
        GameTime::UpdateEngineTimeSpeed();
    }

private:
    float speed_ = 1.0f;
};

// Gives each test a live root as the clock, with debug speed 1 and no soft change running.
// GameTime and DebugSettings are global, so their state has to be set up and put back around every
// test.
class GameTimeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = &engine::SceneObject::Create("root").AddComponent<FakeRoot>();
        // The same object is passed twice, as it is both a component and a clock.
        GameTime::SetClock(root, root);
        DebugSettings::instance().SetTimeSpeed(1.0f);
        GameTime::IsChangingSoft = false;
        Steps(1);
    }
    void TearDown() override {
        DebugSettings::instance().SetTimeSpeed(1.0f);
        // The clock is detached before the base class tears down, so GameTime does not keep
        // pointing at this test's root.
        GameTime::SetClock(nullptr, nullptr);
        EngineTest::TearDown();
    }
    // The time scale after each of n frames.
    std::vector<float> Scales(int n) {
        std::vector<float> out;
        for (int i = 0; i < n; ++i) {
            // The scale is read after the step, so the first element already includes one frame of
            // progress.
            eng->Step();
            out.push_back(Time::timeScale());
        }
        return out;
    }
    FakeRoot* root = nullptr;
};

TEST_F(GameTimeTest, ClockReadsTheRootWhileItLives) {
    EXPECT_EQ(GameTime::time(), 12.5f);
    EXPECT_EQ(GameTime::deltaTime(), 0.125f);
    // The clock is not reset here: destroying the root is enough to make the readings fall back to
    // 0, 0 and speed 1.
    engine::DestroyImmediate(&root->gameObject());
    EXPECT_EQ(GameTime::time(), 0.0f);
    EXPECT_EQ(GameTime::deltaTime(), 0.0f);
    EXPECT_EQ(GameTime::timeSpeed(), 1.0f);
}

TEST_F(GameTimeTest, ScaleIsDebugSpeedTimesRootSpeed) {
    struct Case {
        float debug, rootSpeed, scale;
    } cases[] = {{1, 1, 1}, {0.5f, 2, 1}, {2, 1.5f, 3}, {1, 0.25f, 0.25f}};
    for (const Case& c : cases) {
        DebugSettings::instance().SetTimeSpeed(c.debug);
        root->SetTimeSpeed(c.rootSpeed);
        // Unpausing must bring back the product of both speeds, not plain 1: debug 2 and root 1.5
        // give 3.
        GameTime::Pause();
        EXPECT_TRUE(GameTime::paused());
        GameTime::Unpause();
        EXPECT_EQ(Time::timeScale(), c.scale) << c.debug << " x " << c.rootSpeed;
        EXPECT_FALSE(GameTime::paused());
    }
}

TEST_F(GameTimeTest, DebugSpeedZeroPausesUntilUnpaused) {
    DebugSettings::instance().SetTimeSpeed(0.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(GameTime::paused());
    // Speed 0 entered the paused state, and a higher debug speed does not leave it; the 2 is kept
    // until Unpause applies it.
    DebugSettings::instance().SetTimeSpeed(2.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    GameTime::Unpause();
    EXPECT_EQ(Time::timeScale(), 2.0f);
}

TEST_F(GameTimeTest, RootSpeedWhilePausedAppliesAfterUnpause) {
    GameTime::Pause();
    // The root stores the 3 while the scale stays 0; unpausing then picks it up.
    root->SetTimeSpeed(3.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    GameTime::Unpause();
    EXPECT_EQ(Time::timeScale(), 3.0f);
    root->SetTimeSpeed(0.5f);  // running: follows at once
    EXPECT_EQ(Time::timeScale(), 0.5f);
}

TEST_F(GameTimeTest, SoftPauseRampsOverRealSecondsToExactlyZero) {
    auto& holder = engine::SceneObject::Create("holder");
    auto& owner = holder.AddComponent<FakeRoot>();
    owner.StartRoutine(GameTime::PauseSoft(1.0f));
    EXPECT_TRUE(GameTime::IsChangingSoft);
    EXPECT_EQ(Time::timeScale(), 1.0f);  // progress 0 at once
    const std::vector<float> scales = Scales(5);
    // The ramp is 1 - (3t² - 2t³) with t growing by 0.25 per frame: t = 0.25 gives 1 - 0.15625 =
    // 0.84375, t = 0.5 gives 0.5, and the fourth frame lands on 0.
    EXPECT_EQ(scales, (std::vector<float>{0.84375f, 0.5f, 0.15625f, 0.0f, 0.0f}));
    EXPECT_FALSE(GameTime::IsChangingSoft);
    EXPECT_TRUE(GameTime::paused());

    // Back up while the game clock stands still: real time drives the ramp.
    owner.StartRoutine(GameTime::UnpauseSoft(0.5f));
    // Over half a second each frame is half the ramp, so 0.5 is followed by the full 1, which then
    // holds.
    EXPECT_EQ(Scales(3), (std::vector<float>{0.5f, 1.0f, 1.0f}));
    EXPECT_FALSE(GameTime::IsChangingSoft);
}

TEST_F(GameTimeTest, SoftChangeAtTargetOrWithoutDurationEndsAtOnce) {
    auto& owner = engine::SceneObject::Create("holder").AddComponent<FakeRoot>();
    // A started routine runs at once up to its first wait, so a change with nothing to do is over
    // before any frame passes.
    owner.StartRoutine(GameTime::UnpauseSoft(1.0f));  // already at 1
    EXPECT_FALSE(GameTime::IsChangingSoft);
    EXPECT_EQ(Time::timeScale(), 1.0f);

    owner.StartRoutine(GameTime::PauseSoft(0.0f));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(GameTime::IsChangingSoft);
}

// The coroutine keeps a reference to the flag, so the caller's variable must outlive the routine.
// The flag is set only once the awaited ramp has ended.
engine::Routine PauseThenMark(bool& done) {
    co_await GameTime::PauseSoft(0.5f);
    done = true;
}

TEST_F(GameTimeTest, SoftPauseCanBeAwaitedAndHardPauseDuringItIsLogged) {
    auto& owner = engine::SceneObject::Create("holder").AddComponent<FakeRoot>();
    bool done = false;
    owner.StartRoutine(PauseThenMark(done));
    engine::LogCapture log;
    // Unpausing in mid-ramp logs an error but does not stop the ramp, which needs two frames for
    // its 0.5 seconds.
    GameTime::SetPause(false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "pause set to False while pause was changing soft"));
    Steps(1);
    EXPECT_FALSE(done);
    Steps(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(Time::timeScale(), 0.0f);  // the ramp ends on its own target
}

TEST_F(GameTimeTest, StoppedSoftChangeClearsItsFlag) {
    auto& holder = engine::SceneObject::Create("holder");
    holder.AddComponent<FakeRoot>().StartRoutine(GameTime::PauseSoft(1.0f));
    // One of the ramp's four frames has run, so the change is still under way when its owner goes.
    Steps(1);
    ASSERT_TRUE(GameTime::IsChangingSoft);
    // Destroy takes effect during the following step. The ramp never reaches its end, so the
    // global flag has to be cleared when the routine is dropped.
    engine::Destroy(&holder);
    Steps(1);
    EXPECT_FALSE(GameTime::IsChangingSoft);
}

}  // namespace
}  // namespace coretest
