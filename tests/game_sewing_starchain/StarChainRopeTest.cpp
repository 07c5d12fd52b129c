// The dot-to-dot rope against the regular one: shortening hands the whole segments it removes
// on to the stitch before it, stops at the straight line between the rope's current ends and
// reports full tightness in the call that reaches it; a closed stitch never aims beyond its end
// dot; the open rope walks only from its tip while thread is paid out.
#include "game/Sewing/StarChain/StarChainThreadRope.h"
#include "game/Sewing/Thread/ThreadRope.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using Sewing::StarChainThreadRope;
using Sewing::ThreadRope;

// A closed rope from (0, 0) to (1, 0) with `bow` of slack: the chain goes up to (0.5, bow).
template <class R>
void Closed(R& rope, float bow, bool fixMaxLength) {
    rope.maxLength = 10.0f;
    rope.sewingSegmentLength = 0.2f;
    rope.fixLastPoint = true;
    rope.fixMaxLength = fixMaxLength;
    rope.pen = {0, 0, 0};
    rope.Init({0, 0, 0});
    std::vector<glm::vec3> pts;
    for (int i = 0; i <= 10; ++i) {
        const float t = static_cast<float>(i) / 10.0f;
        pts.push_back({t, bow * std::sin(3.14159265f * t), 0.0f});
    }
    rope.SetPoints(pts);
    rope.SetEndPoint(glm::vec3(1.0f, 0.0f, 0.0f));
    rope.Dispose();
}

struct Handed {
    int calls = 0;
    float cut = 0.0f, rest = 0.0f;
    int tight = 0;
};

template <class R>
Handed& Watch(R& rope, Handed& h) {
    rope.onDecreased = [&h](ThreadRope&, float cut, float rest) {
        ++h.calls;
        h.cut = cut;
        h.rest = rest;
    };
    rope.onFullTight = [&h](ThreadRope&) { ++h.tight; };
    return h;
}

// Five 0.2 segments along x, then one of 0.1: removing 0.45 takes off two whole segments.
template <class R>
void Straight(R& rope) {
    rope.maxLength = 10.0f;
    rope.sewingSegmentLength = 0.2f;
    rope.pen = {0, 0, 0};
    rope.Init({0, 0, 0});
    rope.SetPoints({{0, 0, 0}, {0.2f, 0, 0}, {0.4f, 0, 0}, {0.6f, 0, 0}, {0.8f, 0, 0}, {1.0f, 0, 0}, {1.1f, 0, 0}});
    rope.SetEndPoint(glm::vec3(1.1f, 0.0f, 0.0f));
    rope.Dispose();
}

TEST(StarChainRope, ShorteningHandsOnTheWholeSegmentsItRemoves) {
    ThreadRope regular;
    StarChainThreadRope dots;
    Straight(regular);
    Straight(dots);
    Handed r, d;
    Watch(regular, r);
    Watch(dots, d);
    // 0.45 removes the 0.1 and a 0.2 segment (0.3) and leaves 0.15 for the last segment.
    regular.DecLength(0.45f);
    dots.DecLength(0.45f);
    ASSERT_EQ(r.calls, 1);
    ASSERT_EQ(d.calls, 1);
    EXPECT_NEAR(r.cut, d.cut, 1e-5f);
    EXPECT_NEAR(r.rest, 0.0f, 1e-5f);   // the regular rope took it all
    EXPECT_NEAR(d.rest, 0.3f, 1e-5f);   // this one hands the removed segments on too
    EXPECT_EQ(dots.Points().size(), 5u);
}

TEST(StarChainRope, TwoWholeSegmentsPassFourTenthsMoreThanTheRegularRope) {
    ThreadRope regular;
    StarChainThreadRope dots;
    for (ThreadRope* rope : {static_cast<ThreadRope*>(&regular), static_cast<ThreadRope*>(&dots)}) {
        rope->maxLength = 10.0f;
        rope->sewingSegmentLength = 0.2f;
        rope->pen = {0, 0, 0};
        rope->Init({0, 0, 0});
        rope->SetPoints({{0, 0, 0}, {0.2f, 0, 0}, {0.4f, 0, 0}, {0.6f, 0, 0}, {0.8f, 0, 0}, {1.0f, 0, 0}});
        rope->SetEndPoint(glm::vec3(1.0f, 0.0f, 0.0f));
        rope->Dispose();
    }
    Handed r, d;
    Watch(regular, r);
    Watch(dots, d);
    regular.DecLength(0.45f);
    dots.DecLength(0.45f);
    EXPECT_NEAR(d.rest - r.rest, 0.4f, 1e-5f);
}

TEST(StarChainRope, StopsAtTheStraightDistanceAndIsTightInTheCallThatReachesIt) {
    StarChainThreadRope rope;
    Closed(rope, 0.3f, true);
    rope.RecalcPoints();  // measures the straight distance of the chain's ends
    EXPECT_NEAR(rope.PointsMaxLength(), glm::distance(rope.Points().front(), rope.Points().back()), 1e-5f);
    Handed h;
    Watch(rope, h);
    const float slack = rope.LineLength() - rope.PointsMaxLength();
    ASSERT_GT(slack, 0.1f);
    int calls = 0;
    while (!rope.isTighten && calls < 1000) {
        const float before = rope.LineLength() - rope.PointsMaxLength();
        rope.DecLength(0.05f);
        ++calls;
        // Full tightness comes in the one call whose value exceeds the slack left.
        EXPECT_EQ(rope.isTighten, before < 0.05f) << "call " << calls;
    }
    ASSERT_TRUE(rope.isTighten);
    EXPECT_EQ(h.tight, 1);
    EXPECT_NEAR(rope.LineLength(), 1.0f, 0.05f);
    EXPECT_EQ(rope.Points().back(), glm::vec3(1.0f, 0.0f, 0.0f));
    // Tight: no second report, and never shorter than the straight line of its ends.
    for (int i = 0; i < 20; ++i) {
        rope.DecLength(0.3f);
        EXPECT_GE(rope.LineLength() + 1e-4f, glm::distance(rope.Points().front(), rope.Points().back()));
    }
    EXPECT_EQ(h.tight, 1);
}

TEST(StarChainRope, WithoutFixMaxLengthItNeverReportsFullTightness) {
    StarChainThreadRope rope;
    Closed(rope, 0.3f, false);
    Handed h;
    Watch(rope, h);
    for (int i = 0; i < 200; ++i) rope.DecLength(0.05f);
    EXPECT_FALSE(rope.isTighten);
    EXPECT_EQ(h.tight, 0);
}

TEST(StarChainRope, ARopeShorterThanItsEndsTakesNothingAndNonsenseValuesAreIgnored) {
    StarChainThreadRope rope;
    Closed(rope, 0.0f, true);
    rope.RecalcPoints();
    // The ends moved apart: no slack, negative in fact; a negative take would create thread.
    rope.SetPoints({{0, 0, 0}, {0.5f, 0, 0}, {0.9f, 0, 0}});
    const float length = rope.CurrentLength();
    Handed h;
    Watch(rope, h);
    rope.DecLength(0.2f);
    EXPECT_LE(rope.CurrentLength(), length + 1e-6f);
    EXPECT_TRUE(rope.isTighten);

    StarChainThreadRope other;
    Closed(other, 0.3f, true);
    Handed o;
    Watch(other, o);
    const auto points = other.Points();
    for (float v : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) other.DecLength(v);
    EXPECT_EQ(o.calls, 0);
    EXPECT_EQ(other.Points(), points);
}

TEST(StarChainRope, AClosedTightStitchNeverAimsBeyondItsEndDot) {
    ThreadRope regular;
    StarChainThreadRope dots;
    Closed(regular, 0.0f, true);
    Closed(dots, 0.0f, true);
    regular.isTighten = dots.isTighten = true;
    regular.tightPower = dots.tightPower = 10.0f;
    for (int i = 0; i < 5; ++i) {
        regular.RecalcPoints();
        dots.RecalcPoints();
    }
    EXPECT_NEAR(glm::distance(dots.Points().back(), glm::vec3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(dots.Points().front(), glm::vec3(0.0f, 0.0f, 0.0f)), 0.0f, 1e-4f);
    // The regular rope pulls its tip on past the end hole.
    EXPECT_GT(regular.Points().back().x, 1.0f + 1e-3f);
}

TEST(StarChainRope, AnOpenRopeFollowsItsPenWithItsFirstPointOnTheStartDot) {
    StarChainThreadRope rope;
    rope.maxLength = 10.0f;
    rope.sewingSegmentLength = 0.25f;
    rope.fixLastPoint = true;
    rope.pen = {0, 0, 0};
    rope.Init({0, 0, 0});
    for (int i = 1; i <= 20; ++i) {
        rope.pen = {0.15f * static_cast<float>(i), 0.05f * static_cast<float>(i), 0};
        rope.RecalcPoints();
    }
    EXPECT_EQ(rope.Points().back(), rope.pen);  // no start walk pulls the tip back
    EXPECT_NEAR(glm::length(rope.Points().front()), 0.0f, 0.26f);
    EXPECT_GE(rope.movingOffset() + 1e-4f, glm::length(glm::vec2(rope.pen)) - 0.25f);
}

}  // namespace
