/*
 * Steps the engine one frame at a time and checks in which frame and phase a waiting routine
 * resumes, and what ends it. Runner's routines write a tag with the frame number to its own log,
 * or a bare tag to the shared call log where the order against Update and LateUpdate shows. The
 * fixture creates the Runner, steps once so that it has started, and empties the call log, so the
 * tests begin in frame 1 and their expected numbers count from there.
 */
#include "EngineFixture.h"

#include "platform/engine/Scene/Routine.h"
#include "platform/engine/Scene/RoutineScheduler.h"

using namespace engine;
using namespace enginetest;

namespace {

class Runner : public Component {
public:
    std::vector<std::string> log;
    int waited = 0;
    bool flag = false;

    Routine GameWait(float s) {
        co_await WaitSeconds(s);
        log.push_back("game@" + std::to_string(Time::frameCount()));
    }
    Routine RealWait(float s) {
        co_await WaitRealSeconds(s);
        log.push_back("real@" + std::to_string(Time::frameCount()));
    }
    // Goes through the kinds of wait one after another and logs after each, so the log tells both
    // the order and the frame of every resumption.
    Routine Kinds() {
        log.push_back("begin@" + std::to_string(Time::frameCount()));
        co_await NextFrame();
        log.push_back("next@" + std::to_string(Time::frameCount()));
        co_await EndOfFrame();
        log.push_back("end@" + std::to_string(Time::frameCount()));
        co_await NextFixedStep();
        // The "f" is added only when the routine resumes inside a fixed step, which the frame
        // number alone could not show.
        log.push_back("fixed@" + std::to_string(Time::frameCount()) + (Time::inFixedStep() ? "f" : ""));
        co_await WaitUntil([this] { return flag; });
        log.push_back("until@" + std::to_string(Time::frameCount()));
        co_await WaitWhile([this] { return flag; });
        log.push_back("while@" + std::to_string(Time::frameCount()));
        co_await Inner();
        log.push_back("after-inner@" + std::to_string(Time::frameCount()));
    }
    Routine Inner() {
        co_await NextFrame();
        log.push_back("inner@" + std::to_string(Time::frameCount()));
    }
    // Counts before it waits, so the start itself adds one and each further step adds another.
    Routine Forever() {
        while (true) {
            ++waited;
            co_await NextFrame();
        }
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }
    // The exception from the inner routine comes out of the co_await, so the line after it never
    // runs.
    Routine ThrowsInner() {
        co_await Throws();
        log.push_back("not reached");
    }
    // The tag is taken by value because the routine outlives the call that started it; a reference
    // to a temporary would dangle after the first wait.
    Routine Record(std::string tag) {
        co_await NextFrame();
        CallLog().push_back(tag);
    }
    void Update() override { CallLog().push_back("Update"); }
    void LateUpdate() override { CallLog().push_back("LateUpdate"); }
};

class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        runner = &SceneObject::Create("runner").AddComponent<Runner>();
        eng->Step();  // started
        Take();
    }
    Runner* runner = nullptr;
};

TEST_F(RoutineTest, GameTimeWaitsStallAtTimeScaleZeroRealTimeWaitsRun) {
    Time::SetTimeScale(0);
    runner->StartRoutine(runner->GameWait(0.05f));
    runner->StartRoutine(runner->RealWait(0.05f));
    Steps(10);
    // Started in frame 1; three more frames of 1/60 s reach 0.05 s of real time.
    EXPECT_EQ(runner->log, (Lines{"real@4"}));
    // Frames 2 to 11 passed at scale 0 and added no game time. Frames 12, 13 and 14 add 3/60 s,
    // which reaches 0.05 s, hence "game@14".
    Time::SetTimeScale(1);
    Steps(4);
    EXPECT_EQ(runner->log.size(), 2u);
    EXPECT_EQ(runner->log[1], "game@14");
}

TEST_F(RoutineTest, WaitKindsResumeInTheirPhases) {
    runner->StartRoutine(runner->Kinds());
    EXPECT_EQ(runner->log, Lines{"begin@1"});  // runs at once up to its first wait
    eng->Step();                             // frame 2: next frame, then end of frame
    EXPECT_EQ(runner->log, (Lines{"begin@1", "next@2", "end@2"}));
    eng->Step();  // frame 3 has a fixed step
    EXPECT_EQ(runner->log.back(), "fixed@3f");
    Steps(2);
    EXPECT_EQ(runner->log.size(), 4u);  // waiting until the flag is set
    runner->flag = true;
    eng->Step();
    EXPECT_EQ(runner->log.back(), "until@6");
    // The flag is still set in frame 7, so WaitWhile holds the routine back and the log does not
    // grow.
    eng->Step();
    EXPECT_EQ(runner->log.size(), 5u);
    runner->flag = false;
    // In frame 8 the cleared flag ends the wait and Inner starts, waiting for frame 9. The outer
    // routine goes on in that same frame, without losing another one.
    Steps(3);
    EXPECT_EQ(runner->log, (Lines{"begin@1", "next@2", "end@2", "fixed@3f", "until@6", "while@8", "inner@9",
                                  "after-inner@9"}));
}

TEST_F(RoutineTest, RoutinesRunAfterUpdateAndBeforeLateUpdate) {
    runner->StartRoutine(runner->Record("routine"));
    eng->Step();
    EXPECT_EQ(Take(), (Lines{"Update", "routine", "LateUpdate"}));
}

TEST_F(RoutineTest, RoutinesEndWithTheirComponentOrObjectActivity) {
    runner->StartRoutine(runner->Forever());
    Steps(3);
    // One count from the start and three from the steps.
    EXPECT_EQ(runner->waited, 4);
    runner->SetEnabled(false);  // disabling the component alone keeps it running
    Steps(1);
    EXPECT_EQ(runner->waited, 5);
    runner->gameObject().SetActive(false);
    // Deactivating the object ends the routine at the call, before any further step.
    EXPECT_EQ(RoutineScheduler::runningCount(), 0);
    runner->gameObject().SetActive(true);
    // Making the object active again does not revive the ended routine, so the count stays at 5.
    Steps(2);
    EXPECT_EQ(runner->waited, 5);

    auto h = runner->StartRoutine(runner->Forever());
    EXPECT_TRUE(RoutineScheduler::IsRunning(h));
    runner->StopRoutine(h);
    EXPECT_FALSE(RoutineScheduler::IsRunning(h));

    runner->StartRoutine(runner->Forever());
    Destroy(&runner->gameObject());  // ends at the call
    EXPECT_EQ(RoutineScheduler::runningCount(), 0);
    const int before = runner->waited;
    eng->Step();
    (void)before;
    EXPECT_EQ(RoutineScheduler::runningCount(), 0);
}

TEST_F(RoutineTest, ExceptionsAreLoggedNeverFatal) {
    LogCapture capture;
    runner->StartRoutine(runner->Throws());
    runner->StartRoutine(runner->ThrowsInner());
    runner->StartRoutine(runner->Forever());
    Steps(3);
    // One error for each started routine that failed; the exception passing from Throws through
    // ThrowsInner is not logged twice.
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "routine failed"));
    EXPECT_TRUE(runner->log.empty());  // the outer routine ended with its inner one
    // Only Forever is left, so the failures of the others did not stop it.
    EXPECT_EQ(RoutineScheduler::runningCount(), 1);
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
    LogCapture capture;
    runner->gameObject().SetActive(false);
    // A refused start answers with an invalid handle and one logged error instead of throwing.
    EXPECT_FALSE(runner->StartRoutine(runner->Forever()).valid());
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

}  // namespace
