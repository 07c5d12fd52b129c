#pragma once
// Keeps its object turned like a camera (a sprite or label that always faces the viewer). The
// camera comes from Camera(), which subclasses override; the base gives none and the object
// keeps its rotation.
#include "platform/engine/Scene/Component.h"
#include "platform/render/Camera.h"

#include <boost/describe/class.hpp>

namespace HcUtils {

class BillboardCameraAligned : public engine::Component {
public:
    virtual render::Camera* Camera() const { return nullptr; }

protected:
    void Update() override;

    BOOST_DESCRIBE_CLASS(BillboardCameraAligned, (engine::Component), (), (), ())
};

}  // namespace HcUtils
