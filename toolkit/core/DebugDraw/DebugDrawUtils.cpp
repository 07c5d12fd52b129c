/*
 * Builds wire shapes out of single segments handed to render::DebugLines. Directions are
 * normalized first, so callers may pass normals that are not unit length; a near-zero one becomes
 * zero, and the shape collapses instead of spreading NaN.
 */
#include "toolkit/core/DebugDraw/DebugDrawUtils.h"

#include "platform/render/DebugLines.h"
#include "toolkit/core/Utils/MathUtils.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace KestruneTools {

namespace {

// Unit length, or zero for a vector shorter than 1e-5.
glm::vec3 Normalized(const glm::vec3& v) {
    const float len = std::sqrt(Utils::SqrLength(v));
    return len > 1e-5f ? v / len : glm::vec3(0.0f);
}

}  // namespace

void DebugDrawUtils::DrawBox(const glm::vec3& pos, const glm::vec2& size, const glm::vec3& normal,
                             const glm::vec3& up, const render::Color& col) {
    // The second cross product drops the part of up that lies along the normal. Normal (0,0,1)
    // with up (0,1,0) gives right (-1,0,0) and upInPlane (0,1,0). When up is parallel to the
    // normal both axes are zero and the box shrinks to a point.
    const glm::vec3 right = Normalized(glm::cross(normal, up));
    const glm::vec3 upInPlane = Normalized(glm::cross(right, normal));
    const glm::vec3 x = right * (size.x / 2);
    const glm::vec3 y = upInPlane * (size.y / 2);
    render::DebugLines::Add(pos + x + y, pos + x - y, col);
    render::DebugLines::Add(pos - x + y, pos - x - y, col);
    render::DebugLines::Add(pos + x + y, pos - x + y, col);
    render::DebugLines::Add(pos + x - y, pos - x - y, col);
}

void DebugDrawUtils::DrawCross(const glm::vec3& pos, float size, const render::Color& col, float duration) {
    for (const glm::vec3 axis : {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)})
        render::DebugLines::Add(pos + axis * size, pos - axis * size, col, duration);
}

void DebugDrawUtils::DrawCircle(const glm::vec3& pos, const glm::vec3& normal, float radius, const render::Color& col,
                                float sectionLength, int minSections, float duraiton) {
    glm::vec3 p = Normalized(Utils::GetPerpendicular(normal)) * radius;
    // A zero section length or a huge radius reads as no count (INT_MIN), leaving minSections.
    const int n = std::max(Utils::FloatToInt(std::ceil(radius * 3.1415927f * 2 / sectionLength)), minSections);
    // The angle below divides by n, which can be zero or less when minSections is. Radius 2 with
    // section length 1 has a circumference of about 12.57, so 13 sides.
    if (n <= 0) return;
    const glm::vec3 axis = Normalized(normal);
    const glm::quat r = axis == glm::vec3(0.0f) ? glm::quat(1, 0, 0, 0)
                                                : glm::angleAxis(glm::radians(360.0f / static_cast<float>(n)), axis);
    // Each pass turns the last point by the same angle, so after n passes the polygon closes, up
    // to rounding.
    for (int i = 0; i < n; ++i) {
        const glm::vec3 q = r * p;
        render::DebugLines::Add(pos + p, pos + q, col, duraiton);
        p = q;
    }
}

}  // namespace KestruneTools
