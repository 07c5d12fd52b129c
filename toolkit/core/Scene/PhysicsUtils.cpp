/*
 * Measures points against a rotated, scaled 2D box. ClosestPoint does the geometry, and Contains
 * only compares the distance to its result with eps.
 */
#include "toolkit/core/Scene/PhysicsUtils.h"

#include "platform/engine/Scene/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "toolkit/core/Utils/MathUtils.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace KestruneTools::Utils {

namespace {
constexpr float kMinSize = 0.01f;  // the physics shape's smallest side
}

glm::vec2 ClosestPoint(const physics::BoxCollider2D& collider, glm::vec2 pt) {
    const engine::Transform& t = collider.transform();
    const glm::vec3 s3 = t.lossyScale();
    const glm::vec2 scale(s3.x, s3.y);
    const glm::vec3 right = t.rotation() * glm::vec3(1, 0, 0);
    // A right axis that points straight along z has no direction in the plane, so the angle is
    // taken as 0.
    const float angle = right.x == 0.0f && right.y == 0.0f ? 0.0f : std::atan2(right.y, right.x);
    const float c = std::cos(angle), s = std::sin(angle);
    const glm::vec3 p3 = t.position();
    const glm::vec2 origin(p3.x, p3.y);

    // Into the body's frame, clamp to the box, and back.
    const glm::vec2 d = pt - origin;
    const glm::vec2 local(c * d.x + s * d.y, -s * d.x + c * d.y);
    const glm::vec2 center = collider.offset() * scale;
    // The absolute value keeps the half size positive under a mirrored scale, as std::clamp needs
    // low <= high. Size 1 at scale 2 gives hx = 1; with center.x = 1, a local x of 3 clamps to 2.
    const float hx = std::max(kMinSize, std::abs(collider.size().x * scale.x)) * 0.5f;
    const float hy = std::max(kMinSize, std::abs(collider.size().y * scale.y)) * 0.5f;
    const glm::vec2 q(std::clamp(local.x, center.x - hx, center.x + hx), std::clamp(local.y, center.y - hy, center.y + hy));
    // Returning pt itself avoids rounding from the rotation there and back, so Contains sees a
    // distance of exactly 0 inside.
    if (q == local) return pt;
    return origin + glm::vec2(c * q.x - s * q.y, s * q.x + c * q.y);
}

bool Contains(const physics::BoxCollider2D& collider, glm::vec2 pt, float eps) {
    return SqrLength(ClosestPoint(collider, pt) - pt) < eps * eps;
}

}  // namespace KestruneTools::Utils
