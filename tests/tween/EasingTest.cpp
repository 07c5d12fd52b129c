/*
 * Checks the easing curves as pure functions: Easing::Evaluate takes a curve and a time and gives
 * back the eased progress. The first test walks the whole Ease enum for the rules every curve
 * shares, exact ends and clamped input. The others pin single values, the midpoint of the in-out
 * family and the shape of the flash curves. No state passes between tests, so they can run in any
 * order.
 */
#include "platform/tween/Easing.h"

#include <gtest/gtest.h>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <cmath>
#include <limits>
#include <vector>

using namespace tween;

namespace {

// Built from the enum's Boost.Describe data, so a newly described enumerator joins the loop by
// itself.
std::vector<Ease> AllEases() {
    std::vector<Ease> all;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Ease>>([&](auto e) { all.push_back(e.value); });
    return all;
}

}  // namespace

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
    auto all = AllEases();
    // Stops the test if the list is short or empty, since the loop below would then pass without
    // checking anything. Adding a curve means raising this count.
    ASSERT_EQ(all.size(), 35u);
    for (Ease e : all) {
        SCOPED_TRACE(static_cast<int>(e));
        // Exact, not near: a plain exponential ease-in, for example, leaves 2^-10 at time 0, so
        // the ends have to be pinned.
        EXPECT_EQ(Easing::Evaluate(e, 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(e, 1.0f), 1.0f);
        EXPECT_EQ(Easing::Evaluate(e, -0.5f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(e, 7.0f), 1.0f);
        EXPECT_EQ(Easing::Evaluate(e, std::numeric_limits<float>::quiet_NaN()), 0.0f);
        // Near the ends the curve is near the end values (no jump at the clamp).
        EXPECT_NEAR(Easing::Evaluate(e, 1e-4f), 0.0f, 0.02f);
        // The 0.02 leaves room for steep curves: a circular ease-in is still sqrt(1 - 0.9999^2) =
        // 0.0141 short of 1 here.
        EXPECT_NEAR(Easing::Evaluate(e, 1.0f - 1e-4f), 1.0f, 0.02f);
    }
}

TEST(Easing, PinnedValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Worked examples: InOutQuad at 0.75 is 1 - (2 * 0.25)^2 / 2 = 0.875, and InBounce at 0.5 is 1
    // minus OutBounce at 0.5, 1 - 0.765625 = 0.234375.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.1f, 1.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(Easing, InOutCurvesPassTheMiddleAtHalf) {
    for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                   Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce,
                   Ease::InOutFlash}) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_NEAR(Easing::Evaluate(e, 0.5f), 0.5f, 1e-5f);
    }
}

TEST(Easing, OutFlashEasesOutThenOvershootsShortlyAndSettles) {
    float peak = 0.0f;
    float previous = 0.0f;
    for (int i = 1; i <= 40; ++i) {  // a fast, steadily rising start
        float v = Easing::Evaluate(Ease::OutFlash, i / 100.0f);
        EXPECT_GT(v, previous);
        previous = v;
    }
    // A scan in steps of 0.001 finds the top of the overshoot without fixing the time at which it
    // comes.
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, Easing::Evaluate(Ease::OutFlash, i / 1000.0f));
    EXPECT_GT(Easing::Evaluate(Ease::OutFlash, 0.25f), 0.8f);
    EXPECT_GT(peak, 1.03f);
    EXPECT_LT(peak, 1.15f);
    EXPECT_NEAR(Easing::Evaluate(Ease::OutFlash, 0.9f), 1.0f, 0.005f);
    EXPECT_EQ(Easing::Evaluate(Ease::Flash, 0.3f), Easing::Evaluate(Ease::OutFlash, 0.3f));
    EXPECT_LT(Easing::Evaluate(Ease::InFlash, 0.5f), 0.0f);  // the mirrored dip
}
