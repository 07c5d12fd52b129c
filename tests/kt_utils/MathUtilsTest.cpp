/*
 * Exercises the scalar, vector, geometry, matrix and random helpers on small inputs whose results
 * can be worked out by hand. Much of it fixes edge behaviour: inclusive or exclusive bounds, NaN,
 * overflow, zero-length segments and empty weight lists. The random tests seed the shared engine
 * generator first, which makes their draws repeatable.
 */
#include "toolkit/core/Utils/GeometryUtils.h"
#include "toolkit/core/Utils/MathUtils.h"
#include "toolkit/core/Utils/MatrixUtils.h"
#include "toolkit/core/Utils/RandomUtils.h"

#include "platform/base/Random.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <climits>
#include <cmath>
#include <vector>

namespace KestruneTools {
namespace {

using namespace Utils;

TEST(MathUtils, Scalars) {
    EXPECT_EQ(Pow(2, 10), 1024);
    // One third becomes 0 in the int result.
    EXPECT_EQ(Pow(3, -1), 0);
    EXPECT_EQ(Pow(10, 12), INT_MIN);  // beyond the int range
    EXPECT_EQ(PowerInt(2.0f, 0), 1.0f);
    // A negative exponent gives 1, just as 0 does, and not the reciprocal 0.125.
    EXPECT_EQ(PowerInt(2.0, -3), 1.0);
    EXPECT_EQ(PowerInt(1.5, 3), 3.375);
    // The fraction is measured up from the floor: -1.25 - (-2) = 0.75, so it is not negative for
    // negative input.
    EXPECT_FLOAT_EQ(Frac(-1.25f), 0.75f);
    EXPECT_TRUE(Between(5, 5, 10));
    // Passing false as the last argument excludes both ends of the range; by default they belong
    // to it.
    EXPECT_FALSE(Between(5, 5, 10, false));
    EXPECT_TRUE(Between(7, 5, 10, false));
    EXPECT_FALSE(InRange(1.0f, 0.0f, 1.0f, false));
    EXPECT_EQ(ZeroIfSmaller(-0.001f, 0.01f), 0.0f);
    // The bool overload has no zero: false means -1, while the int 0 below gives 0.
    EXPECT_EQ(Sign(false), -1);
    EXPECT_EQ(Sign(0), 0);
    // NaN is neither above zero nor equal to it, and ends up as -1.
    EXPECT_EQ(Sign(NAN), -1);
    EXPECT_EQ(Sign(0.0f), 0);
    EXPECT_EQ(MoveTowards(0, 10, 3), 3);
    EXPECT_EQ(MoveTowards(10, 0, 3), 7);
    // The step is cut short at the target, as 9 + 3 would overshoot 10.
    EXPECT_EQ(MoveTowards(9, 10, 3), 10);
    // The factor is clamped to 0..1; unclamped, 2 would give 6 and -1 would give 0.
    EXPECT_EQ(Lerp(2, 4, 2), 4);
    EXPECT_EQ(Lerp(2, 4, -1), 2);
    EXPECT_FLOAT_EQ(Sigmoid(0), 0.5f);
    EXPECT_NEAR(SigmoidInverse(Sigmoid(1.5f)), 1.5f, 1e-5f);
    EXPECT_FALSE(IsSane(glm::vec3(0, INFINITY, 0)));
    EXPECT_FALSE(IsSane(glm::quat(NAN, 0, 0, 0)));
    EXPECT_TRUE(IsSane(glm::vec2(1, 2)));
}

TEST(MathUtils, Vectors) {
    EXPECT_EQ(Clamp(glm::vec3(-1, 5, 2), glm::vec3(0), glm::vec3(3)), glm::vec3(0, 3, 2));
    // The threshold applies to the magnitude, so -0.5 survives while -0.002 is zeroed.
    EXPECT_EQ(RemoveSmallComponents(glm::vec3(0.001f, -0.5f, -0.002f), 0.01f), glm::vec3(0, -0.5f, 0));
    // Along z the cross with up is the longer one; along y only the cross with forward is non-zero.
    EXPECT_EQ(GetPerpendicular(glm::vec3(0, 0, 1)), glm::vec3(-1, 0, 0));
    EXPECT_EQ(GetPerpendicular(glm::vec3(0, 1, 0)), glm::vec3(1, 0, 0));
    // The angle is in degrees and turns counter-clockwise, from +x to +y.
    const glm::vec2 r = Rotate(glm::vec2(1, 0), 90.0f);
    EXPECT_NEAR(r.x, 0.0f, 1e-6f);
    EXPECT_NEAR(r.y, 1.0f, 1e-6f);
    EXPECT_EQ(Rotate90(glm::vec2(1, 2)), glm::vec2(-2, 1));
    // XZ packs x and z into a vec2, and ToXZ unpacks them with y = 0, so the original height is
    // lost.
    EXPECT_EQ(ToXZ(XZ(glm::vec3(1, 2, 3))), glm::vec3(1, 0, 3));
    EXPECT_EQ(YTo0(glm::vec3(1, 2, 3)), glm::vec3(1, 0, 3));
    EXPECT_EQ(AlphaTo(glm::vec4(1, 1, 1, 1), 0.5f).a, 0.5f);
}

TEST(GeometryUtils, DistancesAndClosestPoints) {
    const glm::vec3 p1(0, 0, 0), p2(2, 0, 0);
    EXPECT_FLOAT_EQ(GeometryUtils::GetProjectionBarycentric({1, 5, 0}, p1, p2), 0.5f);
    // The line runs on past p2, leaving only the height: 3 * 3 = 9. The segment version below
    // stops at p2 and adds the 2 units beyond it: 4 + 9 = 13.
    EXPECT_FLOAT_EQ(GeometryUtils::CalcDistSqrToLine({4, 3, 0}, p1, p2), 9.0f);
    EXPECT_FLOAT_EQ(GeometryUtils::CalcDistSqrToSegment({4, 3, 0}, p1, p2), 13.0f);
    // A segment of zero length divides 0 by 0, so callers have to expect NaN.
    EXPECT_TRUE(std::isnan(GeometryUtils::GetProjectionBarycentric({1, 1, 1}, p1, p1)));
    // The axis need not be a unit vector: 8 / 4 * (0, 2, 0) = (0, 4, 0).
    EXPECT_EQ(GeometryUtils::Project({3, 4, 5}, {0, 2, 0}), glm::vec3(0, 4, 0));

    struct Case {
        glm::vec2 pt;
        glm::vec2 want;
    };
    // The size is the full extent, so the rectangle spans x from -1 to 3 and y from 0 to 2.
    const glm::vec2 center(1, 1), size(4, 2);
    const Case cases[] = {
        {{1, 1}, {1, 1}},    // the centre
        {{2, 1.5f}, {2, 1.5f}},  // inside
        {{5, 1}, {3, 1}},    // right of it, on the centre line
        {{1, 5}, {1, 2}},    // above
        {{5, 3}, {3, 2}},    // corner direction
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GeometryUtils::GetClosestPtFromPtToSquare(c.pt, center, size), c.want);
    }
}

TEST(MatrixUtils, Decomposition) {
    const glm::quat rot = glm::angleAxis(glm::radians(30.0f), glm::normalize(glm::vec3(1, 2, 3)));
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(4, 5, 6)) * glm::mat4_cast(rot) *
                  glm::scale(glm::mat4(1.0f), glm::vec3(2, 3, 4));
    EXPECT_EQ(MatrixUtils::ExtractPosition(m), glm::vec3(4, 5, 6));
    const glm::vec3 s = MatrixUtils::ExtractScale(m);
    EXPECT_NEAR(s.x, 2, 1e-5f);
    EXPECT_NEAR(s.y, 3, 1e-5f);
    EXPECT_NEAR(s.z, 4, 1e-5f);
    const glm::quat q = MatrixUtils::ExtractRotation(m);
    // A quaternion and its negation are the same rotation, so only the magnitude of the dot
    // product is compared.
    EXPECT_NEAR(std::fabs(glm::dot(q, rot)), 1.0f, 1e-5f);

    glm::mat4 projective(1.0f);
    projective[0][3] = 1.0f;  // fourth row of column 0
    // The scale is the length of the whole four-component column, here (1, 0, 0, 1), so a
    // projective row affects it.
    EXPECT_FLOAT_EQ(MatrixUtils::ExtractScale(projective).x, std::sqrt(2.0f));
}

TEST(RandomUtils, RangesAndBounds) {
    engine::Random::Seed(5);
    bool sawTo = false;
    for (int i = 0; i < 300; ++i) {
        const int r = Random(1, 3);
        ASSERT_TRUE(r >= 1 && r <= 3);
        sawTo |= r == 3;
        ASSERT_LT(RandomInd(3), 3);
        // Adding 0LL widens the sum to 64 bits; INT_MAX + 1 would overflow as an int.
        ASSERT_LT(Random(INT_MAX - 1, INT_MAX), INT_MAX + 0LL + 1);
        ASSERT_GE(Random(INT_MAX - 1, INT_MAX), INT_MAX - 1);
        ASSERT_NE(RandomInt(), INT_MAX);
        // The float bounds may come in either order, unlike the int range below, where Random(5,
        // 3) returns its first argument.
        const float f = RandomBetween(3.0f, -1.0f);
        ASSERT_TRUE(f >= -1.0f && f <= 3.0f);
    }
    EXPECT_TRUE(sawTo);
    EXPECT_EQ(Random(5, 3), 5);
    EXPECT_EQ(RandomInd(0), 0);
    bool sawMax = false;
    for (int i = 0; i < 200 && !sawMax; ++i) {
        sawMax = Random(INT_MAX - 1, INT_MAX) == INT_MAX;
    }
    EXPECT_TRUE(sawMax);
    EXPECT_FALSE(Chance(0.0f));
}

TEST(RandomUtils, WeightedPicks) {
    engine::Random::Seed(9);
    const std::vector<float> weights = {1, 0, 1};
    int counts[3] = {};
    for (int i = 0; i < 500; ++i) {
        counts[RandomFromProbabilities(weights)]++;
    }
    // A weight of zero is never picked. The other two expect about 250 picks each, so 150 leaves
    // ample room for chance.
    EXPECT_EQ(counts[1], 0);
    EXPECT_GT(counts[0], 150);
    EXPECT_GT(counts[2], 150);
    EXPECT_EQ(RandomFromProbabilities(std::vector<float>{}), -1);
    EXPECT_EQ(RandomFromProbabilities(std::vector<float>{0, 0}), 1);  // nothing left: the last index
}

}  // namespace
}  // namespace KestruneTools
