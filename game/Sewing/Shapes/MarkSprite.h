#pragma once
// A round mark as level data (hole marks, the thread's end): gives its object a SpriteRenderer
// with a disc of the given diameter and colour at creation.
#include "platform/engine/Scene/Component.h"

#include <boost/describe/class.hpp>
#include <glm/vec4.hpp>

namespace Sewing {

class MarkSprite : public engine::Component {
public:
    float size = 0.25f;
    glm::vec4 color{0.2f, 0.2f, 0.2f, 1.0f};
    bool ring = true;  // a dark rim around a light centre, like a stitched eyelet

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(MarkSprite, (), (size, color, ring), (), ())
};

}  // namespace Sewing
