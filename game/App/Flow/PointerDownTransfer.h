#pragma once
// Lets a larger area act as the Play button: a pointer-down on the transfer's own area is
// passed on as a pointer-down to the Play button's object (which starts play through its
// trigger); the button's own picture stops taking raycasts, so the area decides.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Events/EventInterfaces.h"

#include <boost/describe/class.hpp>

namespace ui {
class Button;
}

namespace Brodix::UI {

class PointerDownTransfer : public engine::Component, public ui::IPointerDownHandler {
public:
    engine::Ref<ui::Button> playButton;

    void OnPointerDown(ui::PointerEventData& e) override;

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(PointerDownTransfer, (engine::Component), (playButton), (), ())
};

}  // namespace Brodix::UI
