#pragma once
// A position on a route with the unit direction the route runs in there (zero where it does
// not move).
#include <glm/vec3.hpp>

namespace Brodix {

struct RoutePoint {
    glm::vec3 _position{0.0f};
    glm::vec3 _direction{0.0f};

    RoutePoint() = default;
    RoutePoint(const glm::vec3& position, const glm::vec3& direction) : _position(position), _direction(direction) {}
};

}  // namespace Brodix
