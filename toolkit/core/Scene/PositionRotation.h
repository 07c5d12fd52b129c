#pragma once
// A position with a rotation, as one value.
#include <boost/describe/class.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace KestruneTools {

struct PositionRotation {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    friend bool operator==(const PositionRotation&, const PositionRotation&) = default;
};
BOOST_DESCRIBE_STRUCT(PositionRotation, (), (position, rotation))

}  // namespace KestruneTools
