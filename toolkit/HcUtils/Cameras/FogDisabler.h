#pragma once
// On a camera: the scene's fog is off while this camera draws and back as it was right after,
// so other cameras keep the fog.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Event.h"

#include <boost/describe/class.hpp>

namespace render {
class Camera;
}

namespace HcUtils {

class FogDisabler : public engine::Component {
public:
    bool previousFogState = false;

    // What the render system's per-camera hooks call for this object's camera.
    void OnPreRender();
    void OnPostRender();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::EventHandle before_, after_;
    bool inRender_ = false;

    BOOST_DESCRIBE_CLASS(FogDisabler, (engine::Component), (), (), ())
};

}  // namespace HcUtils
