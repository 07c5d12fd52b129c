#pragma once
// Scalar and vector helpers of Utils: float-to-int conversion, rounding with ties to even,
// small numeric functions and component-wise vector edits.
//
// FloatToInt is the one conversion from floating point to a 32-bit integer: it truncates
// toward zero and gives INT_MIN for NaN and for values outside the int range. Use it instead
// of a cast wherever a float or double becomes an int.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <climits>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace KestruneTools::Utils {

constexpr std::int32_t FloatToInt(double v) {
    // NaN fails both comparisons; the bounds are exact doubles.
    if (!(v > -2147483649.0 && v < 2147483648.0)) {
        return INT_MIN;
    }
    return static_cast<std::int32_t>(v);
}

// Nearest integer as a double, exact halves to the even neighbour; NaN and infinities pass.
inline double RoundHalfEven(double x) {
    if (!std::isfinite(x)) {
        return x;
    }
    const double lower = std::floor(x);
    const double diff = x - lower;  // exact: x and floor(x) share the exponent range
    if (diff > 0.5) {
        return lower + 1.0;
    }
    if (diff < 0.5) {
        return lower;
    }
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

// x rounded to `decimals` decimals (0..15, not checked here) with ties to even, computed as
// round(x * 10^d) / 10^d in binary floating point; values of 1e16 and more stay as they are.
double RoundToDecimals(double x, int decimals);

inline std::int32_t RoundToInt(double val) { return FloatToInt(RoundHalfEven(val)); }

inline float Sqr(float f) { return f * f; }
inline float Sigmoid(float x) { return 1.0f / (std::exp(-x) + 1.0f); }
inline float SigmoidInverse(float s) { return -std::log(1.0f / s - 1.0f); }

// The single-precision power, rounded to the nearest int with ties to even.
inline std::int32_t Pow(std::int32_t basE, std::int32_t power) {
    return RoundToInt(std::pow(static_cast<float>(basE), static_cast<float>(power)));
}

// Floating point only: an integer product could overflow.
template <class T>
    requires std::is_floating_point_v<T>
T PowerInt(T v, int power) {
    T result = 1;
    for (int i = 0; i < power; ++i) {
        result *= v;
    }
    return result;
}

inline float Frac(float v) { return v - std::floor(v); }
inline double Frac(double v) { return v - std::floor(v); }

inline bool Between(int val, int min, int max, bool including = true) {
    return (min < val && val < max) || (including && (val == min || val == max));
}
inline bool InRange(float v, float min, float max, bool including = true) {
    return including ? (min <= v && v <= max) : (min < v && v < max);
}
inline float ZeroIfSmaller(float v, float eps) { return std::fabs(v) < eps ? 0.0f : v; }

inline int Sign(int val) { return val > 0 ? 1 : (val < 0 ? -1 : 0); }
inline int Sign(bool val) { return val ? 1 : -1; }
inline int Sign(float val) { return val > 0.0f ? 1 : (val == 0.0f ? 0 : -1); }

inline double MoveTowards(double curr, double tgt, double maxDelta) {
    if (std::fabs(curr - tgt) <= maxDelta) {
        return tgt;
    }
    return curr < tgt ? curr + maxDelta : curr - maxDelta;
}
inline double Clamp(double val, double min, double max) { return std::fmin(std::fmax(val, min), max); }
inline double Lerp(double from, double to, double t) {
    t = Clamp(t, 0.0, 1.0);
    return t * to + (1.0 - t) * from;
}

inline bool IsSane(float v) { return std::isfinite(v); }
inline bool IsSane(double v) { return std::isfinite(v); }
inline bool IsSane(const glm::vec2& v) { return IsSane(v.x) && IsSane(v.y); }
inline bool IsSane(const glm::vec3& v) { return IsSane(v.x) && IsSane(v.y) && IsSane(v.z); }
inline bool IsSane(const glm::quat& q) { return IsSane(q.x) && IsSane(q.y) && IsSane(q.z) && IsSane(q.w); }

// (x*x + y*y) + z*z, in this order.
inline float SqrLength(const glm::vec3& v) { return (v.x * v.x + v.y * v.y) + v.z * v.z; }
inline float Dot(const glm::vec3& a, const glm::vec3& b) { return (a.x * b.x + a.y * b.y) + a.z * b.z; }
inline float SqrLength(const glm::vec2& v) { return v.x * v.x + v.y * v.y; }
inline float Dot(const glm::vec2& a, const glm::vec2& b) { return a.x * b.x + a.y * b.y; }

namespace detail {
inline float ClampComponent(float v, float min, float max) { return v < min ? min : (v > max ? max : v); }
}  // namespace detail

inline glm::vec2 Clamp(const glm::vec2& v, const glm::vec2& min, const glm::vec2& max) {
    return {detail::ClampComponent(v.x, min.x, max.x), detail::ClampComponent(v.y, min.y, max.y)};
}
inline glm::vec3 Clamp(const glm::vec3& v, const glm::vec3& min, const glm::vec3& max) {
    return {detail::ClampComponent(v.x, min.x, max.x), detail::ClampComponent(v.y, min.y, max.y),
            detail::ClampComponent(v.z, min.z, max.z)};
}
inline glm::vec3 RemoveSmallComponents(const glm::vec3& v, float eps) {
    return {ZeroIfSmaller(v.x, eps), ZeroIfSmaller(v.y, eps), ZeroIfSmaller(v.z, eps)};
}

glm::vec3 GetPerpendicular(const glm::vec3& dir);
inline glm::vec3 Rotate(const glm::vec3& v, const glm::quat& rotation) { return rotation * v; }
// Counter-clockwise for positive degrees.
glm::vec2 Rotate(const glm::vec2& v, float degrees);
inline glm::vec2 Rotate90(const glm::vec2& v) { return {-v.y, v.x}; }

inline glm::vec2 XZ(const glm::vec3& v) { return {v.x, v.z}; }
inline glm::vec2 XY(const glm::vec3& v) { return {v.x, v.y}; }
inline glm::vec2 YZ(const glm::vec3& v) { return {v.y, v.z}; }
inline glm::vec3 ToXZ(const glm::vec2& v) { return {v.x, 0.0f, v.y}; }
inline glm::vec3 ZTo(const glm::vec2& v, float z) { return {v.x, v.y, z}; }
inline glm::vec2 XTo(glm::vec2 v, float x) { v.x = x; return v; }
inline glm::vec2 YTo(glm::vec2 v, float y) { v.y = y; return v; }
inline glm::vec3 XTo(glm::vec3 v, float x) { v.x = x; return v; }
inline glm::vec3 YTo(glm::vec3 v, float y) { v.y = y; return v; }
inline glm::vec3 ZTo(glm::vec3 v, float z) { v.z = z; return v; }
inline glm::vec3 XTo0(const glm::vec3& v) { return XTo(v, 0.0f); }
inline glm::vec3 YTo0(const glm::vec3& v) { return YTo(v, 0.0f); }
inline glm::vec3 ZTo0(const glm::vec3& v) { return ZTo(v, 0.0f); }
// Colours are (r, g, b, a).
inline glm::vec4 AlphaTo(glm::vec4 col, float a) { col.a = a; return col; }

}  // namespace KestruneTools::Utils
