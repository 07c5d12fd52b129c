#pragma once
// A press effect for buttons: while a pointer is down on the object it grows towards `scale`,
// on release it returns to 1, moving at `speed` scale units per second of game time.
#include "platform/engine/Component.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::UI {

class ButtonScale : public engine::Component {
public:
    // Values of the template.
    float scale = 1.2f;
    float speed = 5;  // scale units per second

    // State.
    float targetScale = 1;
    float currScale = 1;

    // The pointer events of its object (the event system calls them).
    void OnPointerDown() { targetScale = scale; }
    void OnPointerUp() { targetScale = 1; }

protected:
    // currScale moves towards targetScale by at most speed x frame time; local scale follows.
    void Update() override;

    BOOST_DESCRIBE_CLASS(ButtonScale, (engine::Component), (scale, speed), (), ())
};

}  // namespace KestruneTools::UI
