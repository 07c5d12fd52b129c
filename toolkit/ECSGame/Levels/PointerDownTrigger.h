#pragma once
// Raises onPointerDown when a pointer goes down on its object (before any release), for
// controls that act on the touch itself, such as a play button that starts the level at once.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Event.h"
#include "platform/ui/Events/EventInterfaces.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::ECSGame::Levels {

class PointerDownTrigger : public engine::Component, public ui::IPointerDownHandler {
public:
    engine::Event<> onPointerDown;

    void OnPointerDown(ui::PointerEventData& /*e*/) override { onPointerDown.Invoke(); }

    BOOST_DESCRIBE_CLASS(PointerDownTrigger, (engine::Component), (), (), ())
};

}  // namespace KestruneTools::ECSGame::Levels
