#pragma once
// Conversions between the engine's types and Box2D's, for this module's sources.
#include "platform/engine/Scene/Transform.h"

#include <box2d/b2_math.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace physics::convert {

inline b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }
inline glm::vec2 ToGlm(const b2Vec2& v) { return {v.x, v.y}; }

inline bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Rotation about the world z axis of a rotation that may also tilt, in radians: the angle of
// its x axis projected on the plane.
inline float ZAngle(const glm::quat& q) {
    const glm::vec3 right = q * glm::vec3(1, 0, 0);
    if (right.x == 0.0f && right.y == 0.0f) return 0.0f;
    return std::atan2(right.y, right.x);
}

// x and y of the transform's scale along its chain, for local lengths.
inline glm::vec2 ScaleXY(const engine::Transform& t) {
    const glm::vec3 s = t.lossyScale();
    return {s.x, s.y};
}

inline constexpr float kRadToDeg = 57.295779513082320876f;
inline constexpr float kDegToRad = 0.017453292519943295770f;

}  // namespace physics::convert
