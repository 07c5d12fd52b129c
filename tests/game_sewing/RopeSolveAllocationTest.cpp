// Counts heap allocations made by rope solves through a replaced global operator new.
#include "game/Sewing/Thread/ThreadRope.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Sewing::ThreadRope;

// Takes a rope through a drag, a capture and shortening for three mixes of tied end and multiple
// recalculation, comparing the allocation counter across the whole run.
TEST(ThreadRopeAllocation, NoSolveAllocatesOnceTheRopeIsStarted) {
    struct Setup {
        bool tied;
        bool multiple;
    };
    for (const Setup setup : {Setup{true, false}, Setup{false, false}, Setup{true, true}}) {
        ThreadRope rope;
        rope.maxLength = 20.0f;
        rope.fixLastPoint = setup.tied;
        rope.fixMaxLength = true;
        rope.useMultipleRecalc = setup.multiple;
        float paid = 0.0f;
        rope.onIncreased = [&paid](ThreadRope&, float amount) { paid += amount; };
        rope.Init({0, 0, 0});

        // Read after Init, so allocations made while starting the rope stay out of the difference.
        // From here everything counts, even the message of a failing check.
        const long before = alloc_counter::count.load();
        // Paying out (points inserted up to the full 101), pulling beyond reach, closing and
        // shortening until tight.
        for (int frame = 0; frame < 200; ++frame) {
            const float t = static_cast<float>(frame) * 0.05f;
            // The pen ends at x = 199 * 0.15 = 29.85, well past the maxLength of 20.
            rope.pen = glm::vec3(static_cast<float>(frame) * 0.15f, 3.0f * std::sin(t), 0.0f);
            rope.RecalcPoints();
            rope.GetIsPulling();
        }
        EXPECT_EQ(rope.Points().size(), 101u);
        rope.pen = {5, 0, 0};
        rope.SetEndPoint(glm::vec3(5, 0, 0));
        rope.UpdatePointsMaxLength();
        rope.Dispose();
        // 200 cuts of 0.2 ask for 40 in total, twice maxLength.
        for (int frame = 0; frame < 200; ++frame) {
            rope.DecLength(0.2f);
            rope.Update();
        }
        EXPECT_TRUE(rope.isTighten);
        EXPECT_EQ(alloc_counter::count.load() - before, 0);
        // Keeps the zero above meaningful: a rope that paid out nothing could pass it too.
        EXPECT_GT(paid, 19.0f);
    }
}

}  // namespace
