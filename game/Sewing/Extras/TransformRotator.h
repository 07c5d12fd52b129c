#pragma once
// Turns a transform every frame: its Euler angles grow by `rotation` degrees per second.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

namespace Brodix {

class TransformRotator : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    glm::vec3 rotation{0.0f};

protected:
    void Update() override;

    BOOST_DESCRIBE_CLASS(TransformRotator, (), (target, rotation), (), ())
};

}  // namespace Brodix
