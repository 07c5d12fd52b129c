#pragma once
// Point tests against colliders, in the plane of the 2D physics world.
#include <glm/vec2.hpp>

namespace physics {
class BoxCollider2D;
}

namespace KestruneTools::Utils {

// The collider's point closest to pt: pt itself when inside. The box is the collider's size
// and offset under its object's world position, rotation about z and scale, as the physics
// shape is made.
glm::vec2 ClosestPoint(const physics::BoxCollider2D& collider, glm::vec2 pt);

// True when pt lies within eps of the collider (inside it, or less than eps from its edge).
bool Contains(const physics::BoxCollider2D& collider, glm::vec2 pt, float eps = 0.001f);

}  // namespace KestruneTools::Utils
