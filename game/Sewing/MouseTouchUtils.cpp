/*
 * Keeps one replaceable interface hit test and asks it about the current pointer position.
 */
#include "game/Sewing/MouseTouchUtils.h"

#include "platform/engine/Input.h"

#include <utility>

namespace Brodix {

namespace {
// Built on first use, so a test can be installed even during static initialisation.
std::function<bool(glm::vec2)>& HitTest() {
    static std::function<bool(glm::vec2)> test;
    return test;
}
}  // namespace

bool MouseTouchUtils::PointIsOverUI() {
    const auto& test = HitTest();
    if (!test) return false;
    // While a finger is down the first touch is used, otherwise the mouse position.
    const glm::vec2 pointer =
        engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position : engine::Input::mousePosition();
    return test(pointer);
}

void MouseTouchUtils::SetHitTest(std::function<bool(glm::vec2)> hitTest) { HitTest() = std::move(hitTest); }

}  // namespace Brodix
