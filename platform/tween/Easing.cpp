/*
 * Computes a tween's progress from its normalised time. Evaluate settles both ends and NaN itself
 * and passes only times strictly between 0 and 1 to Eval, which picks the formula and works in
 * double. Many Out curves are their In curve turned around, and the InOut curves join two
 * half-height halves at t = 0.5. Nothing here keeps state.
 */
#include "platform/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace tween {
namespace {

constexpr double kPi = std::numbers::pi;
// With this value InBack dips to about -0.1 near t = 0.42.
constexpr double kBack = 1.70158;
// InOutBack draws each half at half height, so it needs the larger constant to dip equally far, to
// about -0.1.
constexpr double kBackInOut = kBack * 1.525;

double Power(double t, int n) {
    double r = 1.0;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
double InPow(double t, int n) { return Power(t, n); }
double OutPow(double t, int n) { return 1.0 - Power(1.0 - t, n); }
// The factor 2^(n-1) makes the first half reach exactly 0.5 at t = 0.5, where the second begins.
// For n = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
double InOutPow(double t, int n) {
    return t < 0.5 ? Power(2.0, n - 1) * Power(t, n) : 1.0 - Power(2.0 - 2.0 * t, n) / 2.0;
}

// Four parabolas of the same steepness. Each shift of t centres one on its lowest point, and the
// added constant is the height of that point. Since n equals d * d, neighbours meet at 1: at t = 1
// / d the first gives 1 and the second 0.25 + 0.75. Changing one constant alone would make the
// curve jump.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// Fast start, about 9% past the end near the middle, then a smooth settle (zero slope at 1).
double OutFlash(double t) { return 1.0 - Power(1.0 - t, 3) * std::cos(1.5 * kPi * t); }
double InFlash(double t) { return 1.0 - OutFlash(1.0 - t); }

double Eval(Ease ease, double t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0 - std::cos(t * kPi / 2.0);
        case Ease::OutSine: return std::sin(t * kPi / 2.0);
        case Ease::InOutSine: return (1.0 - std::cos(kPi * t)) / 2.0;
        case Ease::InQuad: return InPow(t, 2);
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOutPow(t, 5);
        // At t = 0 the power is 2^-10, about 0.001 and not 0, hence the fixed end. OutExpo has the
        // same gap at t = 1.
        case Ease::InExpo: return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * t - 10.0);
        case Ease::OutExpo: return t >= 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
        case Ease::InOutExpo:
            if (t <= 0.0) return 0.0;
            if (t >= 1.0) return 1.0;
            return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0
                           : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
        case Ease::InCirc: return 1.0 - std::sqrt(1.0 - t * t);
        case Ease::OutCirc: return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
        case Ease::InOutCirc:
            return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                           : (std::sqrt(1.0 - Power(2.0 - 2.0 * t, 2)) + 1.0) / 2.0;
        case Ease::InBack: return (kBack + 1.0) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            double u = t - 1.0;
            return 1.0 + (kBack + 1.0) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            double u = 2.0 * t;
            if (t < 0.5) return u * u * ((kBackInOut + 1.0) * u - kBackInOut) / 2.0;
            u -= 2.0;
            return (u * u * ((kBackInOut + 1.0) * u + kBackInOut) + 2.0) / 2.0;
        }
        // The offset 10.75 puts the sine at -1 when t reaches 1, so the negated product arrives at
        // 1. OutElastic's 0.75 does the same at its start, giving 1 - 1 = 0.
        case Ease::InElastic:
            if (t <= 0.0) return 0.0;
            if (t >= 1.0) return 1.0;
            return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((10.0 * t - 10.75) * (2.0 * kPi / 3.0));
        case Ease::OutElastic:
            if (t <= 0.0) return 0.0;
            if (t >= 1.0) return 1.0;
            return std::pow(2.0, -10.0 * t) * std::sin((10.0 * t - 0.75) * (2.0 * kPi / 3.0)) + 1.0;
        case Ease::InOutElastic: {
            if (t <= 0.0) return 0.0;
            if (t >= 1.0) return 1.0;
            // At t = 0.5 this is -1, so both halves give 0.5 there.
            double s = std::sin((20.0 * t - 11.125) * (2.0 * kPi / 4.5));
            return t < 0.5 ? -(std::pow(2.0, 20.0 * t - 10.0) * s) / 2.0
                           : std::pow(2.0, -20.0 * t + 10.0) * s / 2.0 + 1.0;
        }
        case Ease::InBounce: return 1.0 - OutBounce(1.0 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0 : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
        case Ease::Flash:
        case Ease::OutFlash: return OutFlash(t);
        case Ease::InFlash: return InFlash(t);
        case Ease::InOutFlash: return t < 0.5 ? InFlash(2.0 * t) / 2.0 : (1.0 + OutFlash(2.0 * t - 1.0)) / 2.0;
    }
    return t;
}

}  // namespace

// Returning the ends directly keeps them exact, whatever rounding a formula has there. Values in
// between are not clamped, so overshoot reaches the caller.
float Easing::Evaluate(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f;  // also NaN
    if (t >= 1.0f) return 1.0f;
    return static_cast<float>(Eval(ease, t));
}

}  // namespace tween
