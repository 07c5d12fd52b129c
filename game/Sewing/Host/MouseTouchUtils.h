#pragma once
// Whether the pointer is over the interface, so a press there does not start a drag: a touch
// "outside all UI" is one whose canvas raycast (ui::EventSystem) hits no raycast target. The
// thread head, the level tutorial and the closet's toys ask it before they take a finger.
namespace Brodix {

class MouseTouchUtils {
public:
    // True when a canvas raycast at the pointer's screen position (the first touch, else the
    // mouse) hits at least one element.
    static bool PointIsOverUI();
};

}  // namespace Brodix
