#include "game/Sewing/Nails/NailsThreadRope.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace PointNumbers {

namespace {

constexpr float kEpsilon = 0.00001f;
// The smallest angle between a point's bearing and its tangent: keeps a point that lies on the
// circle from being placed straight at the centre.
constexpr float kMinTangentAngle = 0.001f;

glm::vec2 Direction(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 d = to - from;
    const float len = glm::length(d);
    return len < kEpsilon ? glm::vec2(0.0f) : d / len;
}

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// The point of segment a-b closest to p, and whether the foot of the perpendicular from p lies
// within the segment. A segment of zero length is its own closest point.
glm::vec2 ClosestOnSegment(glm::vec2 a, glm::vec2 b, glm::vec2 p, bool& within) {
    const glm::vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    if (!(len2 > 0.0f)) {
        within = true;
        return a;
    }
    const float t = glm::dot(p - a, ab) / len2;
    within = t >= 0.0f && t <= 1.0f;
    return a + ab * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

bool NailsThreadRope::CheckInNailArea(const Nail& nail, const glm::vec3& point) const {
    const glm::vec2 d = glm::vec2(point) - nail.center;
    return glm::dot(d, d) <= nail.radius + sewingSegmentLength;
}

glm::vec2 NailsThreadRope::NailIntersect(const Nail& nail, glm::vec2 pPoint, glm::vec2 point) const {
    const glm::vec2 c = nail.center;
    const float r = nail.radius;
    const glm::vec2 fromCentre = pPoint - c;
    if (glm::dot(fromCentre, fromCentre) <= r * r) pPoint = c + r * Direction(c, pPoint);

    bool within = false;
    const glm::vec2 closest = ClosestOnSegment(pPoint, point, c, within);
    const glm::vec2 toPoint = point - c;
    const bool misses = !within || glm::distance(closest, c) >= r;
    if (misses && glm::dot(toPoint, toPoint) >= r * r) return point;

    const glm::vec2 v = pPoint - c;
    const float d = glm::length(v);
    const float cosine = d > kEpsilon ? std::clamp(r / d, -1.0f, 1.0f) : 1.0f;
    const float beta = std::max(std::acos(cosine), kMinTangentAngle);
    const float side = Cross(toPoint, v) > 0.0f ? -1.0f : 1.0f;
    const glm::vec2 tangent = c + Rotate(r * Direction(glm::vec2(0.0f), v), side * beta);
    return pPoint + sewingSegmentLength * Direction(pPoint, tangent);
}

glm::vec3 NailsThreadRope::OnPointPlaced(const glm::vec3& neighbour, const glm::vec3& placed) {
    glm::vec3 point = placed;
    for (const Nail& nail : nails) {
        if (!CheckInNailArea(nail, point)) continue;
        const glm::vec2 moved = NailIntersect(nail, glm::vec2(neighbour), glm::vec2(point));
        point = glm::vec3(moved, 0.0f);
    }
    return point;
}

}  // namespace PointNumbers
