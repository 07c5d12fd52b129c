#pragma once
// Steers a character (`target`, a component implementing IControllable) with the live
// on-screen Joystick: while CanControl is true it hears the joystick's drags and hands the
// character either the stick direction or, with `relativeOffset`, the pointer's movement; the
// character switches CanControl through its CanControlChanged event. A target without the
// interface is never steered.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Event.h"
#include "platform/engine/Scene/Ref.h"
#include "toolkit/HcUtils/Characters/IControllable.h"

#include <boost/describe/class.hpp>

namespace HcUtils {

class JoystickCharacterController : public engine::Component {
public:
    // Values of the template.
    engine::Ref<engine::Component> target;  // expected to implement IControllable
    bool relativeOffset = false;

    // The target as a controllable character; null when it is gone or lacks the interface.
    IControllable* controllable() const;

    bool CanControl() const { return _canControl; }
    // Only on a change: store it; true subscribes to the live joystick's Dragged and
    // DragEnded, false unsubscribes. Without a live joystick nothing is subscribed (logged).
    void SetCanControl(bool value);

    void OnDragged(glm::vec2 dir);
    void OnDragEnded();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Unsubscribe();

    bool _canControl = false;
    engine::EventHandle dragged_, dragEnded_;

    BOOST_DESCRIBE_CLASS(JoystickCharacterController, (engine::Component), (target, relativeOffset), (), ())
};

}  // namespace HcUtils
