// The nails rope: a thread dragged across a nail wraps around it (no point inside the circle,
// each moved point one segment from its neighbour towards a tangent point), a nail far from
// the thread changes nothing, and degenerate positions stay finite.
#include "game/Sewing/Nails/NailsThreadRope.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace {

using PointNumbers::NailsThreadRope;
using Sewing::ThreadRope;

constexpr float kSegment = 0.25f;

template <class R>
void Prepare(R& rope, bool tied, bool multiple = false) {
    rope.maxLength = 6.0f;
    rope.sewingSegmentLength = kSegment;
    rope.fixLastPoint = tied;
    rope.fixMaxLength = true;
    rope.useMultipleRecalc = multiple;
    rope.manualRecalc = true;
    rope.pen = {0, 0, 0};
    rope.Init({0, 0, 0});
}

// The pen goes from the start hole straight across x = 2 to x = 4 in small steps.
template <class R>
void DragAcross(R& rope) {
    for (int i = 1; i <= 40; ++i) {
        rope.pen = {0.1f * static_cast<float>(i), 0.0f, 0.0f};
        rope.RecalcPoints();
    }
}

float MinDistance(const std::vector<glm::vec3>& points, glm::vec2 centre) {
    float best = 1e9f;
    for (const glm::vec3& p : points) best = std::min(best, glm::distance(glm::vec2(p), centre));
    return best;
}

TEST(NailsRope, ADragAcrossANailBendsTheThreadAroundIt) {
    struct Case {
        const char* name;
        bool tied;
        bool multiple;
    };
    for (const Case c : {Case{"tied", true, false}, Case{"loose", false, false}, Case{"multiple", true, true}}) {
        SCOPED_TRACE(c.name);
        NailsThreadRope rope;
        Prepare(rope, c.tied, c.multiple);
        const NailsThreadRope::Nail nail{{2.0f, 0.04f}, 0.3f};
        rope.nails = {nail};
        DragAcross(rope);
        const auto& pts = rope.Points();
        ASSERT_GE(pts.size(), 10u);
        EXPECT_EQ(glm::vec2(pts.back()), glm::vec2(4.0f, 0.0f));  // the tip is on the pen
        // No point of the rope lies inside the nail's circle.
        EXPECT_GE(MinDistance(pts, nail.center), nail.radius - 1e-4f);
        // The chain goes round below the nail (its centre lies just above the drag): it
        // leaves the straight line by about the radius.
        float lowest = 0.0f;
        for (const glm::vec3& p : pts) lowest = std::min(lowest, p.y);
        EXPECT_LT(lowest, -(nail.radius - nail.center.y) + 0.05f);
        EXPECT_GT(lowest, -(nail.radius - nail.center.y) - 0.1f);
        for (const glm::vec3& p : pts) EXPECT_EQ(p.z, 0.0f);
    }
}

TEST(NailsRope, AMovedPointLiesOneSegmentFromItsNeighbourTowardsATangentPoint) {
    NailsThreadRope rope;
    Prepare(rope, true);
    const NailsThreadRope::Nail nail{{1.0f, 0.1f}, 0.3f};
    // Heading straight through the nail from the left: the point goes one segment towards the
    // lower tangent point (the nail's centre lies above the heading).
    const glm::vec2 from(0.5f, 0.0f), towards(0.75f, 0.0f);
    const glm::vec2 moved = rope.NailIntersect(nail, from, towards);
    EXPECT_NEAR(glm::distance(moved, from), kSegment, 1e-5f);
    const glm::vec2 v = from - nail.center;
    const float beta = std::acos(nail.radius / glm::length(v));
    const glm::vec2 lower = nail.center + ThreadRope::Rotate(nail.radius * glm::normalize(v), beta);
    const glm::vec2 upper = nail.center + ThreadRope::Rotate(nail.radius * glm::normalize(v), -beta);
    EXPECT_LT(lower.y, upper.y);
    EXPECT_NEAR(glm::distance(moved, from + kSegment * glm::normalize(lower - from)), 0.0f, 1e-5f);
    // The tangent point lies on the circle and the tangent is square to the radius there.
    EXPECT_NEAR(glm::distance(lower, nail.center), nail.radius, 1e-5f);
    EXPECT_NEAR(glm::dot(lower - from, lower - nail.center), 0.0f, 1e-5f);
    // A segment that passes the circle, ending outside it, is left as it is.
    EXPECT_EQ(rope.NailIntersect(nail, {0.5f, -0.5f}, {0.75f, -0.5f}), glm::vec2(0.75f, -0.5f));
}

TEST(NailsRope, DegeneratePositionsStayFinite) {
    NailsThreadRope rope;
    Prepare(rope, true);
    const NailsThreadRope::Nail nail{{1.0f, 1.0f}, 0.2f};
    struct Case {
        glm::vec2 from, to;
    };
    for (const Case c : {Case{{1.0f, 1.0f}, {1.0f, 1.0f}}, Case{{1.0f, 1.0f}, {1.2f, 1.0f}}, Case{{0.9f, 1.0f}, {1.0f, 1.0f}},
                         Case{{1.05f, 1.0f}, {1.05f, 1.0f}}}) {
        const glm::vec2 p = rope.NailIntersect(nail, c.from, c.to);
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << c.from.x << "," << c.from.y;
    }
    EXPECT_TRUE(rope.CheckInNailArea(nail, {1.0f, 1.0f, 0.0f}));
    // The area test compares the squared distance with radius + segment (0.45): 0.6 away is in.
    EXPECT_TRUE(rope.CheckInNailArea(nail, {1.6f, 1.0f, 0.0f}));
    EXPECT_FALSE(rope.CheckInNailArea(nail, {1.7f, 1.0f, 0.0f}));
}

// Drags, a capture and shortening until tight: the nails rope with a far nail (or none) and
// the regular rope give the same points, bit for bit.
TEST(NailsRope, AFarNailChangesNothing) {
    struct Case {
        const char* name;
        bool tied;
        bool multiple;
        std::vector<NailsThreadRope::Nail> nails;
    };
    const Case cases[] = {
        {"farTied", true, false, {{{30.0f, 30.0f}, 0.5f}}},
        {"farLoose", false, false, {{{-20.0f, 5.0f}, 1.0f}}},
        {"farMultiple", true, true, {{{0.0f, -15.0f}, 2.0f}, {{25.0f, 0.0f}, 0.3f}}},
        {"none", true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThreadRope regular;
        NailsThreadRope nails;
        Prepare(regular, c.tied, c.multiple);
        Prepare(nails, c.tied, c.multiple);
        nails.nails = c.nails;
        for (int frame = 0; frame < 200; ++frame) {
            const float t = 0.05f * static_cast<float>(frame);
            regular.pen = nails.pen = glm::vec3(3.0f * std::sin(t) + 0.02f * frame, 2.0f * std::cos(1.7f * t), 0.0f);
            regular.RecalcPoints();
            nails.RecalcPoints();
            ASSERT_EQ(regular.Points(), nails.Points()) << "frame " << frame;
        }
        for (ThreadRope* r : {&regular, static_cast<ThreadRope*>(&nails)}) {
            r->pen = {1.0f, 1.0f, 0.0f};
            r->SetEndPoint(glm::vec3(1.0f, 1.0f, 0.0f));
            r->UpdatePointsMaxLength();
            r->Dispose();
        }
        for (int frame = 0; frame < 100; ++frame) {
            regular.DecLength(0.1f);
            nails.DecLength(0.1f);
            regular.Update();
            nails.Update();
            ASSERT_EQ(regular.Points(), nails.Points()) << "closed frame " << frame;
        }
        EXPECT_EQ(regular.isTighten, nails.isTighten);
    }
}

}  // namespace
