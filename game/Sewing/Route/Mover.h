#pragma once
// Moves its object towards one target point at a constant speed (world units per second of
// game time), standing `_offset` away from the route position, and raises OnEndOfRoad when
// the target is reached. A step never overshoots: it stops on the target and the rest of that
// frame's step is dropped.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Event.h"

#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Brodix {

class Mover : public engine::Component {
public:
    float _speedMove = 10.0f;  // 1..100
    float _speedRotate = 50.0f;  // kept for content; no movement turns the object
    glm::vec3 _offset{0.0f, 0.5f, 0.0f};
    bool _stop = false;
    glm::vec3 _position{0.0f};
    glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};

    engine::Event<> DepotTrigger;  // never raised
    engine::Event<> OnEndOfRoad;

    // The route position: the object's world position minus the offset.
    glm::vec3 Position();
    void SetPosition(const glm::vec3& routePosition);
    glm::quat Rotation();
    void SetRotation(const glm::quat& rotation);

    void Move(const glm::vec3& target);
    void SetSpeed(float value) { _speedMove = value; }
    void Begin() { _stop = false; }

    BOOST_DESCRIBE_CLASS(Mover, (), (_speedMove, _speedRotate, _offset, _stop), (), ())
};

}  // namespace Brodix
