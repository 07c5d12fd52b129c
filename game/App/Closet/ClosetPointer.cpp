/*
 * Samples the input anew on each call and keeps nothing between calls; a finger on the screen
 * takes precedence over the mouse.
 */
#include "game/App/Closet/ClosetPointer.h"

#include "platform/engine/Input/Input.h"

namespace Brodix {

ClosetPointer ClosetPointer::Read() {
    ClosetPointer p;
    if (engine::Input::touchCount() > 0) {
        const engine::Touch t = engine::Input::GetTouch(0);
        p.position = t.position;
        p.pressed = t.phase == engine::TouchPhase::Began;
        p.released = t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled;
        // A touch that began this frame is therefore both pressed and held, and a canceled one
        // counts as released.
        p.held = !p.released;
        return p;
    }
    p.position = engine::Input::mousePosition();
    p.pressed = engine::Input::GetMouseButtonDown(0);
    p.held = engine::Input::GetMouseButton(0);
    p.released = engine::Input::GetMouseButtonUp(0);
    return p;
}

}  // namespace Brodix
