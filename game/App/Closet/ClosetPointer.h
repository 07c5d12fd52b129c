#pragma once
// The one pointer the closet follows, read the same way by the camera and the toys: the first
// finger while one is down, else the left mouse button (pressed this frame, held, released
// this frame) at the mouse position. Screen pixels, y up from the bottom.
#include <glm/vec2.hpp>

namespace Brodix {

struct ClosetPointer {
    glm::vec2 position{0.0f};
    bool pressed = false;   // went down this frame
    bool held = false;      // down (pressed this frame included)
    bool released = false;  // went up this frame

    static ClosetPointer Read();
};

}  // namespace Brodix
