#pragma once
// The level camera's switch for the outline pass: at creation, when neither the visible needle
// nor the win/lose outlines are on in the config, it destroys the camera's outline effect, so
// no outline pass runs.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>

namespace render {
class OutlineEffect;
}

namespace Sewing {

class SewingCamera : public engine::Component {
public:
    engine::Ref<render::OutlineEffect> outliner;

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(SewingCamera, (), (outliner), (), ())
};

}  // namespace Sewing
