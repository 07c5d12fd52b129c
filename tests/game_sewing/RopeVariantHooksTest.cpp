// The steps a rope variant changes: the per-point hook sees every point that either walk
// places, from the neighbour it was placed from, and what it returns is where the point stays;
// a rope without the second tip walk ends its open solve with the start walk; a rope without
// the hook solves exactly as the regular rope.
#include "game/Sewing/Thread/ThreadRope.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <memory>
#include <vector>

namespace {

using Sewing::ThreadRope;

// Records every hooked placement and can nudge placed points off the x axis.
class RecordingRope : public ThreadRope {
public:
    RecordingRope() : ThreadRope(WithPointHook{}) {}
    struct Placement {
        glm::vec3 neighbour, placed;
    };
    std::vector<Placement> placements;
    float lift = 0.0f;

protected:
    glm::vec3 OnPointPlaced(const glm::vec3& neighbour, const glm::vec3& placed) override {
        placements.push_back({neighbour, placed});
        return placed + glm::vec3(0.0f, lift, 0.0f);
    }
};

class NoSecondWalkRope : public ThreadRope {
protected:
    bool UsesSecondTipWalk() const override { return false; }
};

template <class R>
void Prepare(R& rope, bool tied = true) {
    rope.maxLength = 4.0f;
    rope.sewingSegmentLength = 0.25f;
    rope.fixLastPoint = tied;
    rope.manualRecalc = true;
    rope.pen = {0, 0, 0};
    rope.Init({0, 0, 0});
}

TEST(RopeVariantHooks, EveryPlacedPointOfBothWalksPassesTheHook) {
    RecordingRope rope;
    Prepare(rope);
    for (float x = 0.5f; x <= 2.0f; x += 0.5f) {
        rope.pen = {x, 0, 0};
        rope.RecalcPoints();
    }
    const std::size_t k = rope.Points().size() - 1;
    ASSERT_GE(k, 4u);
    rope.placements.clear();
    rope.pen = {2.0f, 0.5f, 0};
    rope.RecalcPoints();
    // Open and tied: tip walk (k - 1 points, p0 stays pinned), start walk (k points, the tip
    // included), tip walk again (k - 1); then the payout may insert points, which no walk places.
    EXPECT_EQ(rope.placements.size(), 3 * k - 2);
    for (const auto& p : rope.placements) {
        const float d = glm::distance(p.neighbour, p.placed);
        EXPECT_LE(d, 0.25f + 1e-4f);  // placed from its neighbour, never farther than a segment
    }
}

TEST(RopeVariantHooks, WhatTheHookReturnsIsWhereThePointStays) {
    RecordingRope rope;
    Prepare(rope, false);
    rope.lift = 0.01f;
    rope.pen = {1.0f, 0, 0};
    rope.RecalcPoints();
    rope.pen = {1.5f, 0, 0};
    rope.RecalcPoints();
    // An untied open rope walks once from the tip: every point but the pinned first and the
    // tip was placed and lifted.
    const auto& pts = rope.Points();
    for (std::size_t i = 1; i + 1 < pts.size(); ++i) EXPECT_GT(pts[i].y, 0.0f) << i;
    EXPECT_EQ(pts.back().y, 0.0f);
}

TEST(RopeVariantHooks, WithoutTheSecondTipWalkTheStartWalkEndsTheSolve) {
    ThreadRope regular;
    NoSecondWalkRope variant;
    Prepare(regular);
    Prepare(variant);
    // Far beyond a fresh rope's segments: the start walk pulls the tip back towards the start,
    // and only the second tip walk puts it on the pen again.
    for (ThreadRope* rope : {static_cast<ThreadRope*>(&regular), static_cast<ThreadRope*>(&variant)}) {
        rope->pen = {1.0f, 0, 0};
        rope->RecalcPoints();
        rope->pen = {1.0f, 1.5f, 0};
        rope->SewingCorrect(rope->pen, rope->startHole, false);
    }
    EXPECT_EQ(regular.LastPoint(), glm::vec3(1.0f, 1.5f, 0));
    EXPECT_NE(variant.LastPoint(), glm::vec3(1.0f, 1.5f, 0));
    EXPECT_EQ(variant.StartPoint(), glm::vec3(0, 0, 0));
}

TEST(RopeVariantHooks, AHookThatKeepsEveryPointSolvesAsTheRegularRope) {
    ThreadRope regular;
    RecordingRope hooked;
    Prepare(regular);
    Prepare(hooked);
    for (int frame = 0; frame < 120; ++frame) {
        const glm::vec3 pen(0.05f * static_cast<float>(frame), 0.8f * std::sin(0.1f * static_cast<float>(frame)), 0.0f);
        regular.pen = hooked.pen = pen;
        regular.RecalcPoints();
        hooked.RecalcPoints();
        ASSERT_EQ(regular.Points(), hooked.Points()) << "frame " << frame;
    }
    // Owned by pointer as the spine owns it: the overrides are reached through the base.
    std::unique_ptr<ThreadRope> owned = std::make_unique<NoSecondWalkRope>();
    Prepare(*owned);
    owned->pen = {0.0f, 2.0f, 0};
    owned->RecalcPoints();
    EXPECT_LE(glm::length(glm::vec2(owned->LastPoint())), owned->maxLength + 1e-4f);
}

}  // namespace
