#pragma once
// Whether the pointer is over the interface, so a press there does not start a drag.
#include <glm/vec2.hpp>

#include <functional>

namespace Brodix {

class MouseTouchUtils {
public:
    // True when an interface hit test at the pointer's screen position hits an element.
    static bool PointIsOverUI();
    // The interface layer installs its hit test here (screen pixels, y up); none: nothing is hit.
    static void SetHitTest(std::function<bool(glm::vec2)> hitTest);
};

}  // namespace Brodix
