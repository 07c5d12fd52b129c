#pragma once
// What a character implements to be steered by JoystickCharacterController: drags as they
// come (a stick direction of length 0 to 1, or the pointer's screen movement with a relative
// offset), the drag's end, and an event that switches steering on and off.
#include "platform/engine/Scene/Event.h"

#include <glm/vec2.hpp>

namespace HcUtils {

class IControllable {
public:
    virtual ~IControllable() = default;
    virtual void OnDragged(glm::vec2 dir) = 0;
    virtual void OnDragEnded() = 0;
    // Raised with true when the character may be steered, false when not.
    virtual engine::Event<bool>& CanControlChanged() = 0;
};

}  // namespace HcUtils
