/*
 * Relays joystick events to a character for as long as that character permits it. Awake listens
 * for the permission event, whose value goes to SetCanControl, which adds or removes the two
 * joystick handlers. The handlers look the target up again on each call, so one that has gone is
 * skipped. Steering starts off, and nothing arrives until permission is given.
 */
#include "toolkit/HcUtils/Characters/JoystickCharacterController.h"

#include "platform/base/Log.h"
#include "toolkit/Input/Joystick.h"

namespace HcUtils {

using KestruneTools::Joystick;

IControllable* JoystickCharacterController::controllable() const { return dynamic_cast<IControllable*>(target.get()); }

void JoystickCharacterController::Awake() {
    if (IControllable* c = controllable()) {
        c->CanControlChanged().Add(engine::Ref<JoystickCharacterController>(this), [this](bool v) { SetCanControl(v); });
    }
}

void JoystickCharacterController::SetCanControl(bool value) {
    // Repeated values stop here; a second true would otherwise subscribe twice and overwrite the
    // handles needed to remove the first pair.
    if (value == _canControl) return;
    // Stored before the joystick lookup, so CanControl() is true even when no joystick is live.
    _canControl = value;
    if (!value) {
        Unsubscribe();
        return;
    }
    Joystick* joystick = Joystick::instance();
    if (!joystick) {
        engine::Log::Error("JoystickCharacterController on {0}: no live joystick to listen to", name());
        return;
    }
    engine::Ref<JoystickCharacterController> self(this);
    dragged_ = joystick->Dragged.Add(self, [this](glm::vec2 d) { OnDragged(d); });
    dragEnded_ = joystick->DragEnded.Add(self, [this] { OnDragEnded(); });
}

void JoystickCharacterController::Unsubscribe() {
    if (Joystick* joystick = Joystick::instance()) {
        joystick->Dragged.Remove(dragged_);
        joystick->DragEnded.Remove(dragEnded_);
    }
    dragged_ = dragEnded_ = {};
}

void JoystickCharacterController::OnDragged(glm::vec2 dir) {
    IControllable* c = controllable();
    if (!c) return;
    if (relativeOffset) {
        c->OnDragged(dir);
    } else if (Joystick* joystick = Joystick::instance()) {
        // Stick mode ignores `dir` and reads the joystick's current direction instead.
        c->OnDragged(joystick->dragDir);
    }
}

void JoystickCharacterController::OnDragEnded() {
    if (IControllable* c = controllable()) c->OnDragEnded();
}

void JoystickCharacterController::OnDestroy() { Unsubscribe(); }

}  // namespace HcUtils
