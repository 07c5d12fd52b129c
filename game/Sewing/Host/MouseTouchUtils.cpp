/*
 * Picks one pointer position, with the first touch taking precedence over the mouse, and asks the
 * event system about it.
 */
#include "game/Sewing/Host/MouseTouchUtils.h"

#include "platform/engine/Input/Input.h"
#include "platform/ui/Events/EventSystem.h"

namespace Brodix {

bool MouseTouchUtils::PointIsOverUI() {
    const glm::vec2 pointer =
        engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position : engine::Input::mousePosition();
    return ui::EventSystem::IsPointOverUI(pointer);
}

}  // namespace Brodix
