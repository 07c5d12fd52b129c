#pragma once
// A press effect for buttons: while a pointer is down on the object it grows towards `scale`,
// on release it returns to 1, moving at `speed` scale units per second of game time.
#include "platform/engine/Scene/Component.h"
#include "platform/ui/Events/EventInterfaces.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::UI {

class ButtonScale : public engine::Component, public ui::IPointerDownHandler, public ui::IPointerUpHandler {
public:
    // Values of the template.
    float scale = 1.2f;
    float speed = 5;  // scale units per second

    // State.
    float targetScale = 1;
    float currScale = 1;

    // A pointer pressed on its object (or a child) / released.
    void OnPointerDown(ui::PointerEventData&) override { targetScale = scale; }
    void OnPointerUp(ui::PointerEventData&) override { targetScale = 1; }

protected:
    // currScale moves towards targetScale by at most speed x frame time; local scale follows.
    void Update() override;

    BOOST_DESCRIBE_CLASS(ButtonScale, (engine::Component), (scale, speed), (), ())
};

}  // namespace KestruneTools::UI
