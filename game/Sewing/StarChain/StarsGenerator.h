#pragma once
// Scatters background stars at its creation: starCount copies of starTemplate below parent, at
// random world positions in the box from offset to offset + randomSize (z 0), each with the
// same random scale from minSize to maxSize on all three axes. The stars belong to parent.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/Template.h"

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

namespace Sewing {

class StarsGenerator : public engine::Component {
public:
    engine::TemplateAsset starTemplate;
    engine::Ref<engine::Transform> parent;
    int starCount = 0;
    glm::vec2 randomSize{0.0f};
    glm::vec2 offset{0.0f};
    float minSize = 1.0f;
    float maxSize = 2.0f;

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(StarsGenerator, (), (starTemplate, parent, starCount, randomSize, offset, minSize, maxSize), (), ())
};

}  // namespace Sewing
