#pragma once
// Binds the canvas on its object to the interface camera (UICamera) before the first frame:
// the canvas takes that camera as its world camera. A scene puts it on every canvas that the
// interface camera should show.
#include "platform/engine/Scene/Component.h"

#include <boost/describe/class.hpp>

namespace Line::Utils {

class UICameraSetter : public engine::Component {
protected:
    // Logged, and the canvas left as it is, when the object has no canvas or the scene no
    // interface camera.
    void Start() override;

    BOOST_DESCRIBE_CLASS(UICameraSetter, (), (), (), ())
};

}  // namespace Line::Utils
