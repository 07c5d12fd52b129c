/*
 * Rounds to decimals through a table of powers, picks a perpendicular from two cross products and
 * rotates 2D vectors.
 */
#include "toolkit/core/Utils/MathUtils.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace KestruneTools::Utils {

double RoundToDecimals(double x, int decimals) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // The comparison is negated so that NaN also returns unchanged.
    if (decimals < 0 || decimals > 15 || !(std::fabs(x) < 1e16)) {
        return x;
    }
    const double p = kPowers[decimals];
    return RoundHalfEven(x * p) / p;
}

glm::vec3 GetPerpendicular(const glm::vec3& dir) {
    const glm::vec3 a = glm::cross(dir, glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::vec3 b = glm::cross(dir, glm::vec3(0.0f, 0.0f, 1.0f));
    // A dir along Y makes a zero and one along Z makes b zero, so the longer is kept; its length
    // is not normalised.
    return SqrLength(a) > SqrLength(b) ? a : b;
}

glm::vec2 Rotate(const glm::vec2& v, float degrees) {
    const float a = degrees * 0.017453292f;
    const float c = std::cos(a);
    const float s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace KestruneTools::Utils
