#pragma once
// Marks the interface camera of a scene: a component on the camera's object that publishes
// that camera through the static instance, so the drawing frame and the canvas setter find it.
// The instance is the camera marked last and reads empty once its object is gone.
//   if (UICamera* ui = UICamera::instance()) canvas.worldCamera = ui->camera;
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>

namespace render {
class Camera;
}

namespace Line::Utils {

class UICamera : public engine::Component {
public:
    static UICamera* instance() { return instance_.get(); }

    // The camera on this object, found at creation; empty (logged) when the object has none.
    engine::Ref<render::Camera> camera;

protected:
    void Awake() override;

private:
    static inline engine::Ref<UICamera> instance_;

    BOOST_DESCRIBE_CLASS(UICamera, (), (), (), ())
};

}  // namespace Line::Utils
