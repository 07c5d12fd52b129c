/*
 * Drives a ThreadRope by hand, without a scene or frame loop, and checks how the thread pays out,
 * reaches its full length, shortens and reopens. A rope is built with its pen on the start hole,
 * dragged while open, then closed at an end hole before it is shortened. Named cases with worked
 * numbers run through one parameterized test; seeded random runs then check rules that have to
 * hold on whatever path the pen takes, and the last tests cover undo, bad input and rotation.
 * Results are read from the rope's lengths and points and from its callbacks, which write into
 * locals of the test.
 */
#include "game/Sewing/Thread/ThreadRope.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

using Sewing::ThreadRope;

namespace {

// Tolerance for values that a single payout or solve should hit exactly but for float rounding.
// Checks that build up error over many steps use wider bounds of their own.
constexpr float kTol = 1e-4f;

// Distance in the sewing plane: z is dropped, so the checks that need z to stay 0 test it
// separately.
float Dist2(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(b.x - a.x, b.y - a.y)); }

// A stitch of the usual template: length 20, segment 0.2, tied tail, solved by the controller.
ThreadRope MakeRope(glm::vec3 start = {0, 0, 0}, bool tied = true) {
    // The pen is set to the start before Init, so a fresh rope has nothing to pay out: two points
    // and length 0 until the first drag.
    ThreadRope rope;
    rope.maxLength = 20.0f;
    rope.fixLastPoint = tied;
    rope.manualRecalc = true;
    rope.pen = start;
    rope.Init(start);
    return rope;
}

// One frame of play: the pen moves first and a single solve follows, so the solve sees the new
// position. Tests that need the chain to settle call RecalcPoints again without moving the pen.
void DragTo(ThreadRope& rope, glm::vec3 pen) {
    rope.pen = pen;
    rope.RecalcPoints();
}

// Walks the pen out along +x in steps until the rope is full.
void Fill(ThreadRope& rope, float to = 25.0f) {
    // Steps are measured from the start hole, not the origin. The default of 25 goes 5 units past
    // the 20 of thread, so the rope is full well before the walk ends.
    const glm::vec3 s = *rope.startHole;
    for (float x = 1.0f; x <= to; x += 1.0f) {
        DragTo(rope, s + glm::vec3(x, 0, 0));
    }
}

// Captures the rope at a hole: the pen goes onto the hole, then the stitch is closed there.
void Close(ThreadRope& rope, glm::vec3 hole) {
    // The order matters to what the tests read afterwards: the end point is set before
    // UpdatePointsMaxLength, which gives the length the holes need (3 for holes 3 apart), and the
    // last solve runs on the closed stitch.
    rope.pen = hole;
    rope.SetEndPoint(hole);
    rope.UpdatePointsMaxLength();
    rope.Dispose();
    rope.RecalcPoints();
}

// A named scenario. The body returns void because a failed ASSERT leaves by a plain return, which
// ends that case alone.
struct EdgeCase {
    const char* name;
    std::function<void()> run;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name; without it a
    // failure would show the raw bytes of the struct.
    friend void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }
};

const EdgeCase kEdgeCases[] = {
    {"FullRopeHasSegmentCountPointsAndStopsPayingOut",
     [] {
         ThreadRope rope = MakeRope();
         // 20 / 0.2 gives 100 segments, and a chain has one more point than segments, hence 101.
         EXPECT_EQ(rope.SegmentCount(), 101);
         EXPECT_EQ(rope.Points().size(), 2u);
         EXPECT_FLOAT_EQ(rope.CurrentLength(), 0.0f);
         for (float x = 0.5f; x <= 30.0f; x += 0.5f) {
             DragTo(rope, {x, 0, 0});
             EXPECT_LE(rope.movingOffset(), 20.0f + kTol);
             EXPECT_LE(rope.Points().size(), 101u);
             // Below full length the count may be anything up to 101. Once lastClosed is set it
             // has to stay at 101, though the pen goes on to 30, 10 units beyond the thread.
             if (rope.lastClosed) {
                 EXPECT_EQ(rope.Points().size(), 101u) << "x " << x;
             }
         }
         EXPECT_TRUE(rope.lastClosed);
         EXPECT_EQ(rope.Points().size(), 101u);
         EXPECT_NEAR(rope.movingOffset(), 20.0f, kTol);
         EXPECT_TRUE(rope.IsMaxLength());
     }},
    {"FiveUnitJumpPaysOutFiveInWholeSegments",
     [] {
         ThreadRope rope = MakeRope({1, 2, 0});
         std::vector<float> reports;
         rope.onIncreased = [&](ThreadRope& r, float amount) {
             EXPECT_EQ(&r, &rope);
             reports.push_back(amount);
         };
         DragTo(rope, {4, 6, 0});  // 5 units away
         ASSERT_EQ(reports.size(), 1u);
         EXPECT_NEAR(reports[0], 5.0f, kTol);
         EXPECT_NEAR(rope.movingOffset(), 5.0f, kTol);
         EXPECT_NEAR(rope.CurrentLength(), 5.0f, kTol);
         // The paid-out length is split into whole segments and a remainder. 5 / 0.2 is 25, but
         // rounding may leave 24 segments and a remainder close to 0.2, so the checks ask for a
         // whole number and a bound on the remainder, not for 25 and 0.
         const float segments = rope.MovingOffsetMain() / 0.2f;
         EXPECT_NEAR(segments, std::round(segments), 1e-3f);
         EXPECT_LT(rope.MvingOffsetRemainder(), 0.2f + kTol);
         EXPECT_NEAR(Dist2(rope.StartPoint(), {1, 2, 0}), 0.0f, kTol);
         EXPECT_NEAR(Dist2(rope.LastPoint(), {4, 6, 0}), 0.0f, kTol);
     }},
    {"MovingBackPaysNothingBackAndTheChainSags",
     [] {
         ThreadRope rope = MakeRope();
         DragTo(rope, {6, 0, 0});
         // Becomes the previous step's value inside the loop, so the payout is compared from step
         // to step and not just with the first 6 units.
         float paid = rope.movingOffset();
         for (float x = 5.5f; x >= 1.0f; x -= 0.5f) {
             DragTo(rope, {x, 0.3f, 0});
             EXPECT_GE(rope.movingOffset(), paid - 1e-6f);
             paid = rope.movingOffset();
         }
         // The thread is still out: the chain is far longer than the straight distance.
         EXPECT_GT(rope.LineLength(), Dist2(rope.StartPoint(), rope.LastPoint()) + 3.0f);
     }},
    {"TiedFullRopePulledBeyondReachReportsTheForce",
     [] {
         ThreadRope rope = MakeRope();
         Fill(rope);
         // The full rope lies along +x and the pen jumps to +y, 23 from the hole. With 20 of
         // thread the excess is 3, which is the expected force, and the direction is straight up.
         rope.pen = {0, 23, 0};
         ASSERT_TRUE(rope.GetIsPulling());
         EXPECT_NEAR(rope.PullingForce(), 3.0f, kTol);
         EXPECT_NEAR(rope.PullingDirection().y, 1.0f, kTol);
         // Repeated solves with the pen out of reach must not let the tip creep towards it: the
         // tip stays within 20 of the hole and the tail stays on it.
         for (int i = 0; i < 5; ++i) {
             rope.RecalcPoints();
         }
         EXPECT_LE(Dist2(rope.LastPoint(), {0, 0, 0}), 20.0f + kTol);
         EXPECT_NEAR(Dist2(rope.StartPoint(), {0, 0, 0}), 0.0f, kTol);
         // 19 is inside the reach of 20, so the pull ends at once, with no solve in between.
         rope.pen = {0, 19, 0};
         EXPECT_FALSE(rope.GetIsPulling());
     }},
    {"FirstThreadNeverPullsAndItsTailFollowsTheTip",
     [] {
         ThreadRope rope = MakeRope({0, 0, 0}, false);
         rope.withoutStartHole = true;
         for (float x = 1.0f; x <= 40.0f; x += 1.0f) {
             DragTo(rope, {x, 0, 0});
             EXPECT_FALSE(rope.GetIsPulling());
         }
         EXPECT_TRUE(rope.lastClosed);
         EXPECT_NEAR(Dist2(rope.LastPoint(), {40, 0, 0}), 0.0f, kTol);
         // With the tip at 40 and 20 of thread, the tail trails at 20. The 0.25 allows for a
         // little more than one segment of 0.2.
         EXPECT_NEAR(rope.StartPoint().x, 20.0f, 0.25f);  // the tail left the hole
         for (float x = 41.0f; x <= 60.0f; x += 1.0f) {
             DragTo(rope, {x, 0, 0});
         }
         EXPECT_NEAR(rope.StartPoint().x, 40.0f, 0.25f);
     }},
    {"ShorteningWithFixedLengthTakesTheSlackAndBecomesTight",
     [] {
         ThreadRope rope = MakeRope();
         rope.fixMaxLength = true;
         DragTo(rope, {3.4f, 0, 0});
         Close(rope, {3, 0, 0});
         // 3.4 units were paid out and the holes are 3 apart, so 0.4 is slack. That is all a rope
         // with fixMaxLength may give up.
         ASSERT_NEAR(rope.LineLength() - rope.PointsMaxLength(), 0.4f, 1e-3f);
         std::vector<std::pair<float, float>> decreased;
         int tight = 0;
         rope.onDecreased = [&](ThreadRope&, float cut, float rest) { decreased.emplace_back(cut, rest); };
         rope.onFullTight = [&](ThreadRope&) { ++tight; };
         const float before = rope.CurrentLength();
         // Asked for 1.0, the rope gives its 0.4 and reports the other 0.6 as the rest, which a
         // caller can pass on to another stitch.
         rope.DecLength(1.0f);
         EXPECT_NEAR(before - rope.CurrentLength(), 0.4f, 1e-3f);
         ASSERT_EQ(decreased.size(), 1u);
         EXPECT_NEAR(decreased[0].second, 0.6f, 1e-3f);
         EXPECT_TRUE(rope.isTighten);
         EXPECT_EQ(tight, 1);
         EXPECT_EQ(rope.LastPoint(), glm::vec3(3, 0, 0));
         rope.DecLength(1.0f);  // already tight: hands everything on, no second event
         EXPECT_EQ(tight, 1);
         ASSERT_EQ(decreased.size(), 2u);
         EXPECT_NEAR(decreased[1].second, 1.0f, 1e-3f);
     }},
    {"ShorteningWithoutFixedLengthTakesAll",
     [] {
         ThreadRope rope = MakeRope();
         DragTo(rope, {3.4f, 0, 0});
         Close(rope, {3, 0, 0});
         float rests = 0.0f;
         rope.onDecreased = [&](ThreadRope&, float, float rest) { rests += rest; };
         const float before = rope.CurrentLength();
         for (int i = 0; i < 5; ++i) {
             rope.DecLength(0.5f);
         }
         // Five cuts of 0.5 take 2.5 of the 3.4 and leave 0.9, less than the 3 between the holes:
         // without fixMaxLength that distance is no lower limit, so nothing is handed back and the
         // stitch does not turn tight.
         EXPECT_NEAR(before - rope.CurrentLength(), 2.5f, kTol);
         EXPECT_EQ(rests, 0.0f);
         EXPECT_FALSE(rope.isTighten);
         EXPECT_GE(rope.Points().size(), 2u);
     }},
    {"TightStitchLiesOnTheLineThroughBothHoles",
     [] {
         const glm::vec3 s(1, 1, 0), e(3, 2.5f, 0);  // 2.5 apart
         ThreadRope rope = MakeRope(s);
         rope.fixMaxLength = true;
         DragTo(rope, {1, 4, 0});
         DragTo(rope, {3.5f, 3, 0});
         Close(rope, e);
         // The drags paid out at least 3.2 (the distance to the second pen position) for holes 2.5
         // apart. A request of 5 exceeds whatever slack there is, so one call makes the stitch
         // tight.
         rope.DecLength(5.0f);
         ASSERT_TRUE(rope.isTighten);
         for (int frame = 0; frame < 30; ++frame) {
             rope.RecalcPoints();
         }
         const glm::vec2 u = glm::normalize(glm::vec2(e - s));
         for (const glm::vec3& p : rope.Points()) {
             const glm::vec2 d(p.x - s.x, p.y - s.y);
             // As u has length 1, the cross product is the point's distance from the line through
             // the holes. The dot product below is its position along that line, which must not
             // fall behind the start hole.
             EXPECT_NEAR(u.x * d.y - u.y * d.x, 0.0f, 1e-3f);  // off-line distance
             EXPECT_GE(glm::dot(d, u), -kTol);
             EXPECT_EQ(p.z, 0.0f);
         }
         // The solve aims tightPower beyond the end hole.
         rope.tightPower = 0.0f;
         rope.RecalcPoints();
         // With no overshoot the tip must land within one segment of the end hole.
         EXPECT_LT(Dist2(rope.LastPoint(), e), 0.2f);
     }},
    {"FirstThreadPulledOutCompletely",
     [] {
         ThreadRope rope = MakeRope({0, 0, 0}, false);
         rope.withoutStartHole = true;
         rope.fixMaxLength = true;
         DragTo(rope, {2, 0, 0});
         Close(rope, {2, 0, 0});
         // Without a start hole there is no distance to span, so the length to keep is 0 and the
         // whole thread counts as slack despite fixMaxLength.
         EXPECT_EQ(rope.PointsMaxLength(), 0.0f);
         int tight = 0;
         rope.onFullTight = [&](ThreadRope&) { ++tight; };
         // 2 units at 0.3 a pull need about 7 pulls. The limit of 20 stops the loop should the
         // points never run out.
         for (int i = 0; i < 20 && !rope.Points().empty(); ++i) {
             rope.DecLength(0.3f);  // small pulls, as a finger's drag gives: never all at once
         }
         EXPECT_TRUE(rope.Points().empty());
         // Nothing is left to take up: the stitch is tight, so its joints go on pulling.
         EXPECT_TRUE(rope.isTighten);
         EXPECT_EQ(tight, 1);
         rope.RecalcPoints();  // an empty rope does nothing
         rope.DecLength(1.0f);
         EXPECT_FALSE(rope.GetIsPulling());
     }},
};

class RopeEdgeCase : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(RopeEdgeCase, Holds) { GetParam().run(); }

// The case name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(ThreadRope, RopeEdgeCase, ::testing::ValuesIn(kEdgeCases),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

// Random drags: the chain is never longer than the thread, the paid-out length never goes
// down while open, a tied tail stays on its hole and its tip within reach.
TEST(ThreadRope, RandomDragsKeepTheRopeInvariants) {
    struct Setup {
        bool tied;
        bool multiple;
    };
    const Setup setups[] = {{true, false}, {false, false}, {true, true}, {false, true}};
    for (unsigned seed = 1; seed <= 6; ++seed) {
        for (const Setup& setup : setups) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " tied " + std::to_string(setup.tied) + " multiple " +
                         std::to_string(setup.multiple));
            // Seeding inside the setup loop gives the four setups of a seed the same start, thread
            // length and pen path, so they differ only in the flags, and a failure can be replayed
            // from the trace.
            engine::Random::Seed(seed);
            const glm::vec3 s(engine::Random::Range(-3.0f, 3.0f), engine::Random::Range(-3.0f, 3.0f), 0.0f);
            ThreadRope rope;
            rope.maxLength = engine::Random::Range(4.0f, 20.0f);  // rarely a whole number of segments
            rope.fixLastPoint = setup.tied;
            rope.manualRecalc = true;
            rope.useMultipleRecalc = setup.multiple;
            rope.pen = s;
            rope.Init(s);
            glm::vec3 pen = s;
            float paid = 0.0f;
            bool wasFull = false;
            for (int frame = 0; frame < 300; ++frame) {
                const float reach = engine::Random::Value() < 0.05f ? 8.0f : 1.5f;  // sometimes a jump
                pen += glm::vec3(engine::Random::Range(-reach, reach), engine::Random::Range(-reach, reach), 0.0f);
                // The limits reach well past the longest thread of 20, so the pen also spends time
                // where a tied rope cannot follow.
                pen = glm::clamp(pen, glm::vec3(-30, -30, 0), glm::vec3(30, 30, 0));
                DragTo(rope, pen);
                // The answer is dropped: the checks below have to hold after the query as well as
                // after the solve.
                rope.GetIsPulling();
                ASSERT_LE(rope.LineLength(), rope.CurrentLength() + 1e-3f) << "frame " << frame;
                ASSERT_LE(rope.CurrentLength(), rope.maxLength + 1e-3f);
                ASSERT_GE(rope.movingOffset(), paid - 1e-5f) << "frame " << frame;
                paid = rope.movingOffset();
                // While the rope is open, its length and its paid-out length are the same
                // quantity. They part only once the stitch is closed and shortened.
                ASSERT_NEAR(rope.CurrentLength(), paid, 1e-3f);
                ASSERT_LE(static_cast<int>(rope.Points().size()), rope.SegmentCount());
                // The payout that fills the rope slides its tail off the hole; the next
                // solve pins it back.
                const bool justFull = rope.lastClosed && !wasFull;
                wasFull = rope.lastClosed;
                if (setup.tied && !justFull) {
                    ASSERT_LT(Dist2(rope.StartPoint(), s), kTol);
                    ASSERT_LE(Dist2(rope.LastPoint(), s), rope.maxLength + 1e-3f);
                }
                for (const glm::vec3& p : rope.Points()) {
                    ASSERT_EQ(p.z, 0.0f);
                }
            }
        }
    }
}

// A closed seam: shortening hands back exactly what it did not take, and the tight event
// comes once.
TEST(ThreadRope, RandomShorteningConservesThread) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::Seed(seed);
        ThreadRope rope = MakeRope();
        rope.fixMaxLength = true;
        for (int i = 0; i < 12; ++i) {
            DragTo(rope, {engine::Random::Range(-6.0f, 6.0f), engine::Random::Range(-6.0f, 6.0f), 0.0f});
        }
        // The end hole is at most about 4.3 from the start (3 along both axes), well within the
        // thread's 20.
        Close(rope, {engine::Random::Range(-3.0f, 3.0f), engine::Random::Range(-3.0f, 3.0f), 0.0f});
        float lastRest = 0.0f;
        int tight = 0;
        rope.onDecreased = [&](ThreadRope&, float, float rest) { lastRest = rest; };
        rope.onFullTight = [&](ThreadRope&) { ++tight; };
        // Requests average 0.4, so 200 of them ask for about 80, four times the longest possible
        // thread. The slack is therefore used up long before the end, and the later calls test a
        // stitch that is already tight.
        for (int i = 0; i < 200; ++i) {
            const float request = engine::Random::Range(0.0f, 0.8f);
            const float before = rope.CurrentLength();
            // Cleared before the call, so a request that reports nothing counts as having no rest
            // instead of reusing the previous one.
            lastRest = 0.0f;
            rope.DecLength(request);
            const float taken = before - rope.CurrentLength();
            ASSERT_GE(taken, -1e-6f);
            ASSERT_LE(taken, request + 1e-6f);
            // What was cut and what was handed on must add up to the request, or a pull shared
            // along a seam would gain or lose thread.
            ASSERT_NEAR(taken + lastRest, request > 0.0f ? request : 0.0f, 1e-4f);
            rope.RecalcPoints();
        }
        EXPECT_TRUE(rope.isTighten);
        EXPECT_EQ(tight, 1);
        EXPECT_GE(rope.Points().size(), 2u);
    }
}

TEST(ThreadRope, UndoReopensWithThePaidOutLengthOfTheRestoredPoints) {
    ThreadRope rope = MakeRope();
    DragTo(rope, {4, 0, 0});
    // A copy, so closing the stitch cannot change the points that are restored later.
    const std::vector<glm::vec3> snapshot = rope.Points();
    Close(rope, {3, 0, 0});
    // Set by hand so that UndoDispose has a flag to clear; this stitch was not shortened.
    rope.isTighten = true;
    EXPECT_FALSE(rope.GetIsPulling());

    // Keeps 17 of the points, that is 16 segments or 3.2 units. The reopened length must come from
    // these and not from the 4 units paid out before closing.
    const std::vector<glm::vec3> kept(snapshot.begin(), snapshot.begin() + 17);
    rope.SetPoints(kept);
    rope.SetEndPoint(std::nullopt);
    rope.UndoDispose();
    EXPECT_FALSE(rope.lastClosed);
    EXPECT_FALSE(rope.isTighten);
    EXPECT_TRUE(rope.manualRecalc);
    EXPECT_NEAR(rope.CurrentLength(), 16 * 0.2f, kTol);
    EXPECT_NEAR(rope.MovingOffsetMain(), rope.CurrentLength(), kTol);
    EXPECT_EQ(rope.MvingOffsetRemainder(), 0.0f);
    DragTo(rope, {6, 0, 0});  // pays out again from where it was
    EXPECT_GE(rope.movingOffset(), 6.0f - 1e-3f);
    EXPECT_LE(rope.movingOffset(), 6.2f + 1e-3f);  // the reopened first segment is counted again
    EXPECT_NEAR(rope.CurrentLength(), rope.movingOffset(), 1e-4f);
}

// Inputs a broken template or a caller can hand the rope must not corrupt the seam.
TEST(ThreadRope, BadInputIsHarmless) {
    engine::Log::SetEcho(false);
    {
        // A rope already shorter than its holes' distance gives nothing and passes all on.
        ThreadRope rope = MakeRope();
        rope.fixMaxLength = true;
        DragTo(rope, {2, 0, 0});
        Close(rope, {2, 0, 0});
        rope.SetEndPoint(glm::vec3(5, 0, 0));  // the parts were pulled apart
        rope.UpdatePointsMaxLength();
        // A value the rope would not report, so the check below also proves that the callback ran.
        float rest = -1.0f;
        rope.onDecreased = [&](ThreadRope&, float, float r) { rest = r; };
        const float before = rope.CurrentLength();
        rope.DecLength(0.5f);
        EXPECT_EQ(rope.CurrentLength(), before);
        EXPECT_FLOAT_EQ(rest, 0.5f);
    }
    {
        ThreadRope rope = MakeRope();
        DragTo(rope, {2, 0, 0});
        Close(rope, {2, 0, 0});
        const float before = rope.CurrentLength();
        // NaN fails ordinary comparisons, and once subtracted it would turn the length into NaN
        // for good. A negative request would lengthen the thread. Both must leave the length as it
        // was.
        rope.DecLength(std::numeric_limits<float>::quiet_NaN());
        rope.DecLength(-1.0f);
        EXPECT_EQ(rope.CurrentLength(), before);
    }
    {
        engine::LogCapture log;
        ThreadRope rope;
        // Set before Init, which is where the error is logged, so this rope is built by hand
        // instead of through MakeRope. Dividing a length by this segment would give no usable
        // count.
        rope.sewingSegmentLength = 0.0f;
        rope.Init({0, 0, 0});
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "segment length"));
        DragTo(rope, {5, 0, 0});  // full at once instead of looping
        EXPECT_TRUE(rope.lastClosed);
    }
    {
        engine::LogCapture log;
        ThreadRope rope = MakeRope();
        // An exception from a listener must end up in the log and not escape the solve: the 3
        // units still count as paid out.
        rope.onIncreased = [](ThreadRope&, float) { throw std::runtime_error("painter gone"); };
        DragTo(rope, {3, 0, 0});
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "painter gone"));
        EXPECT_NEAR(rope.movingOffset(), 3.0f, kTol);
    }
}

TEST(ThreadRope, RotateTurnsCounterClockwise) {
    // A quarter turn, in radians, takes +x to +y; a clockwise turn would give y = -1.
    const glm::vec2 r = ThreadRope::Rotate({1, 0}, 3.14159265f / 2);
    EXPECT_NEAR(r.x, 0.0f, 1e-6f);
    EXPECT_NEAR(r.y, 1.0f, 1e-6f);
}

}  // namespace
