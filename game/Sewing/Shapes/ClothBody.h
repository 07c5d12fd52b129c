#pragma once
// The physics of a cloth part as level data: at creation it gives its object a Rigidbody2D and
// a BoxCollider2D with these values (unless the object has them already). It stands before the
// part's SewingCloth on the object. The joint values are those of the target joints that
// stitches make on the part.
#include "platform/engine/Scene/Component.h"

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

namespace Sewing {

class ClothBody : public engine::Component {
public:
    bool isStatic = false;
    float mass = 1.0f;
    float linearDamping = 4.0f;
    float angularDamping = 6.0f;
    glm::vec2 boxSize{1.0f, 1.0f};
    glm::vec2 boxOffset{0.0f, 0.0f};
    // Parts sharing a negative group never touch each other.
    int collisionGroup = -1;
    float jointFrequency = 5.0f;
    float jointDampingRatio = 1.0f;
    float jointMaxForce = 60.0f;

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(ClothBody, (),
                         (isStatic, mass, linearDamping, angularDamping, boxSize, boxOffset, collisionGroup,
                          jointFrequency, jointDampingRatio, jointMaxForce),
                         (), ())
};

}  // namespace Sewing
