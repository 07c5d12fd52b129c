// The Process timer as a table of steps, and its construction and stop rules.
#include "toolkit/HcUtils/Process.h"

#include <gtest/gtest.h>

#include <cmath>

using HcUtils::Process;

namespace {

TEST(Process, StepTable) {
    struct Case {
        float duration;
        float steps[3];
        float elapsed, progress, smooth;
        bool finished;
    } cases[] = {
        {2.0f, {0.5f, 0.5f, 0.0f}, 1.0f, 0.5f, 0.5f, false},  // half way: smooth 0.5
        {2.0f, {1.0f, 1.0f, 0.0f}, 2.0f, 1.0f, 1.0f, false},  // at the end: not finished (strictly beyond)
        {2.0f, {1.0f, 1.0f, 0.5f}, 2.5f, 1.25f, 1.0f, true},  // beyond: progress not clamped, smooth is
        {2.0f, {1.5f, 1.5f, 5.0f}, 3.0f, 1.5f, 1.0f, true},   // no step once finished
        {0.0f, {0.0f, 0.0f, 0.0f}, 0.0f, 0.0f, 0.0f, false},  // duration 0: progress is elapsed
        {0.0f, {0.25f, 1.0f, 0.0f}, 0.25f, 0.25f, 0.15625f, true},  // finished on the first positive step
        {4.0f, {1.0f, 0.0f, 0.0f}, 1.0f, 0.25f, 0.15625f, false},
    };
    for (const Case& c : cases) {
        Process p(c.duration);
        for (float s : c.steps) p.OnUpdate(s);
        EXPECT_FLOAT_EQ(p.elapsed, c.elapsed) << "duration " << c.duration;
        EXPECT_FLOAT_EQ(p.progress(), c.progress) << "duration " << c.duration;
        EXPECT_FLOAT_EQ(p.smoothProgress(), c.smooth) << "duration " << c.duration;
        EXPECT_EQ(p.isFinished(), c.finished) << "duration " << c.duration;
        EXPECT_FLOAT_EQ(p.easeOutProgress(), std::sin(c.progress * 3.14159265f / 2.0f));
    }
}

TEST(Process, ConstructionStartAndStops) {
    EXPECT_FALSE(Process(-1.0f).isGoing);
    EXPECT_TRUE(Process(0.0f).isGoing);
    EXPECT_TRUE(Process(3.0f).isGoing);

    Process p(-1.0f);
    p.OnUpdate(0.5f);  // advances whatever isGoing says... until beyond the duration
    EXPECT_FLOAT_EQ(p.elapsed, 0.0f);  // -1: already finished, so no step
    EXPECT_TRUE(p.isFinished());

    p.Start(1.0f);
    EXPECT_TRUE(p.isGoing);
    EXPECT_EQ(p.elapsed, 0.0f);
    p.OnUpdate(0.6f);
    EXPECT_FALSE(p.StopIsFinished());
    EXPECT_TRUE(p.isGoing);
    EXPECT_FLOAT_EQ(p.elapsed, 0.6f);
    p.OnUpdate(0.6f);
    EXPECT_TRUE(p.StopIsFinished());
    EXPECT_FALSE(p.isGoing);
    EXPECT_EQ(p.elapsed, 0.0f);

    p.Start(1.0f);
    p.OnUpdate(0.3f);
    p.StopProcess();
    EXPECT_FALSE(p.isGoing);
    EXPECT_EQ(p.elapsed, 0.0f);
    EXPECT_FLOAT_EQ(p.easeOutProgress(), 0.0f);
}

}  // namespace
