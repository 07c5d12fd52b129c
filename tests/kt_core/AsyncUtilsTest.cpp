// Awaitable steps and delayed actions on the frame loop.
#include "tests/engine/EngineFixture.h"
#include "toolkit/core/Time/AsyncUtils.h"

#include <gtest/gtest.h>

#include <stdexcept>

using KestruneTools::AsyncUtils;

namespace {

// Starts coroutines and delayed actions on a frame loop with a fixed step of 0.25 s, then counts
// frames to see when they finish. Awaiter wraps the awaitable steps in routines and records their
// progress and completion, while the delayed actions append names to a list. The time scale is
// global: tests set it to 0 to tell game time from real time, and teardown puts it back to 1.
class Awaiter : public engine::Component {
public:
    std::vector<float> progress;
    bool done = false;

    engine::Routine Seconds(float duration, bool realTime) {
        // A named local lives in the coroutine's frame, so the callback stays valid across the
        // waits; it captures this, so the component must outlive the routine.
        const std::function<void(float)> record = [this](float p) { progress.push_back(p); };
        co_await AsyncUtils::SecondsWithProgress(duration, record, realTime);
        done = true;
    }
    engine::Routine Frames(int frames) {
        co_await AsyncUtils::FramesCount(frames);
        done = true;
    }
};

class AsyncUtilsTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // 0.25 is exact in binary, so sums of frames can be compared with == below.
        engine::Time::SetFixedFrameDelta(0.25f);
        Steps(1);  // inside a running game: the last frame took 0.25 s
        awaiter = &engine::SceneObject::Create("Awaiter").AddComponent<Awaiter>();
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        EngineTest::TearDown();
    }
    Awaiter* awaiter = nullptr;
};

TEST_F(AsyncUtilsTest, SecondsWithProgressReportsEachFrameAndEndsAtOne) {
    awaiter->StartRoutine(awaiter->Seconds(1.0f, false));
    // The routine runs up to its first wait inside StartRoutine, so 0 is reported before any frame
    // passes.
    EXPECT_EQ(awaiter->progress, (std::vector<float>{0.0f}));
    Steps(3);
    EXPECT_FALSE(awaiter->done);
    // Three frames give 0.75 of the second; the fourth reaches 1, reports it and ends the routine.
    Steps(1);
    EXPECT_TRUE(awaiter->done);
    EXPECT_EQ(awaiter->progress, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
}

TEST_F(AsyncUtilsTest, SecondsWithProgressOfNoDurationCallsOnceWithOne) {
    // NaN fails every ordered comparison, so a plain test for duration <= 0 would let it through
    // to a wait that might never end.
    for (float d : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        awaiter->progress.clear();
        awaiter->done = false;
        awaiter->StartRoutine(awaiter->Seconds(d, false));
        // No frame has been stepped: the routine finished within StartRoutine.
        EXPECT_TRUE(awaiter->done) << d;
        EXPECT_EQ(awaiter->progress, (std::vector<float>{1.0f})) << d;
    }
}

TEST_F(AsyncUtilsTest, GameTimeStallsAtTimeScaleZeroRealTimeDoesNot) {
    struct Case {
        bool realTime;
        bool done;
    };
    for (Case c : {Case{false, false}, Case{true, true}}) {
        awaiter->progress.clear();
        awaiter->done = false;
        engine::Time::SetTimeScale(0);
        awaiter->StartRoutine(awaiter->Seconds(0.5f, c.realTime));
        // In real time 0.5 s takes two frames of 0.25 s, so six are ample; in game time no number
        // would do.
        Steps(6);
        EXPECT_EQ(awaiter->done, c.done) << c.realTime;
        if (!c.realTime) {
            // Stuck where the last frame at full speed left it.
            const auto& p = awaiter->progress;
            ASSERT_GE(p.size(), 3u);
            EXPECT_LT(p.back(), 1.0f);
            EXPECT_EQ(p[p.size() - 1], p[p.size() - 2]);
            engine::Time::SetTimeScale(1);
            // Three frames at full speed add 0.75 s, more than the whole 0.5 s duration.
            Steps(3);
            EXPECT_TRUE(awaiter->done);
        }
    }
}

TEST_F(AsyncUtilsTest, FramesCountWaitsForEndsOfFrames) {
    awaiter->StartRoutine(awaiter->Frames(0));
    // Waiting for 0 frames does not suspend, so the routine is done without a step.
    EXPECT_TRUE(awaiter->done);
    awaiter->done = false;
    awaiter->StartRoutine(awaiter->Frames(2));
    Steps(1);
    EXPECT_FALSE(awaiter->done);
    Steps(1);
    EXPECT_TRUE(awaiter->done);
}

TEST_F(AsyncUtilsTest, DelayedActionsRunOnTheirClocks) {
    std::vector<std::string> ran;
    engine::Time::SetTimeScale(0);
    AsyncUtils::ExecuteAfter(0.5f, [&] { ran.push_back("game"); });
    AsyncUtils::ExecuteAfterRealTime(0.5f, [&] { ran.push_back("real"); });
    AsyncUtils::ExecuteNextFrame([&] { ran.push_back("next"); });
    AsyncUtils::ExecuteAfterFrames(3, [&] { ran.push_back("frames"); });
    AsyncUtils::ExecuteAfterFrames(0, [&] { ran.push_back("now"); });
    AsyncUtils::ExecuteNextFrame({});  // nothing to run
    // A count of 0 runs the action inside the call itself; the others wait for the loop.
    EXPECT_EQ(ran, (std::vector<std::string>{"now"}));
    Steps(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "next"}));
    // Three frames have now passed, 0.75 s of real time: the 0.5 s real-time delay is over and the
    // three-frame action is due.
    Steps(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "next", "real", "frames"}));
    Steps(4);
    EXPECT_EQ(ran.size(), 4u);  // game time does not pass
    engine::Time::SetTimeScale(1);
    // Two frames of 0.25 s make up the 0.5 s of game time, none of which had passed while the
    // scale was 0.
    Steps(2);
    EXPECT_EQ(ran.back(), "game");
}

TEST_F(AsyncUtilsTest, AFailingActionIsLoggedAndTheOthersRun) {
    engine::LogCapture log;
    bool second = false;
    // Queued first, so its exception is thrown before the second action has had its turn in the
    // same frame.
    AsyncUtils::ExecuteNextFrame([] { throw std::runtime_error("snapped thread"); });
    AsyncUtils::ExecuteNextFrame([&] { second = true; });
    Steps(1);
    EXPECT_TRUE(second);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "snapped thread"));
}

}  // namespace
