/*
 * Gives curves, gradients and colours ordinary, out-of-range and not-a-number input and compares
 * the results with values worked out by hand. Nothing is drawn, so these tests need no target.
 */
#include "platform/render/AnimationCurve.h"
#include "platform/render/Gradient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using render::AnimationCurve;
using render::Color;
using render::Gradient;

TEST(AnimationCurve, EvaluatesLinearlyAndHoldsTheEnds) {
    AnimationCurve c({{1.0f, 3.0f}, {0.0f, 1.0f}, {0.5f, 2.0f}});  // unsorted on purpose
    struct {
        float t, expected;
    } cases[] = {{-1.0f, 1.0f}, {0.0f, 1.0f}, {0.25f, 1.5f}, {0.5f, 2.0f}, {0.75f, 2.5f},
                 {1.0f, 3.0f},  {9.0f, 3.0f}, {std::numeric_limits<float>::quiet_NaN(), 1.0f}};
    // Time 0.25 is halfway between the keys (0, 1) and (0.5, 2), hence 1.5. A time that is not a
    // number gives the first key's value.
    for (auto& k : cases) EXPECT_FLOAT_EQ(c.Evaluate(k.t), k.expected) << k.t;
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve({{0.3f, 7.0f}}).Evaluate(0.9f), 7.0f);
}

TEST(AnimationCurve, KeysCanBeRemovedAndMovedSafely) {
    AnimationCurve c({{0.0f, 1.0f}, {0.5f, 2.0f}, {1.0f, 3.0f}});
    c.RemoveKey(1);
    ASSERT_EQ(c.length(), 2);
    EXPECT_EQ(c.MoveKey(1, {0.25f, 0.5f}), 1);
    // The keys are at 0 and 0.25 here, so moving the first to 2 puts it last and its new index is
    // returned.
    EXPECT_EQ(c.MoveKey(0, {2.0f, 9.0f}), 1);  // re-sorted
    EXPECT_FLOAT_EQ(c.keys()[0].time, 0.25f);
    c.RemoveKey(-1);
    c.RemoveKey(5);
    EXPECT_EQ(c.MoveKey(7, {0, 0}), -1);
    EXPECT_EQ(c.length(), 2);
}

TEST(Gradient, BlendsBetweenKeys) {
    Gradient g = Gradient::Between(Color(1, 0, 0, 1), Color(0, 0, 1, 0));
    Color mid = g.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.b, 0.5f);
    EXPECT_FLOAT_EQ(mid.a, 0.5f);
    EXPECT_EQ(g.Evaluate(-3.0f), Color(1, 0, 0, 1));
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
}

TEST(Color, BytesAreClampedAndRounded) {
    // Half of 255 is 127.5, which rounds up to 128; the NaN alpha becomes 0.
    SDL_Color c = Color(-1.0f, 0.5f, 2.0f, std::nanf("")).ToSDL();
    EXPECT_EQ(c.r, 0);
    EXPECT_EQ(c.g, 128);
    EXPECT_EQ(c.b, 255);
    EXPECT_EQ(c.a, 0);
}
