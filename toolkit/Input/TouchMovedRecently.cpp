/*
 * Follows one press at a time from pointer down to pointer up and decides whether it was a drag.
 * Start turns the threshold into pixels, Update moves the press through its states, and
 * movedRecently reads the result.
 */
#include "toolkit/Input/TouchMovedRecently.h"

#include "platform/engine/Scene/Application.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Time/Time.h"

#include <algorithm>
#include <cmath>

namespace KestruneTools {
namespace {

// Pointer positions and the threshold are floats: a movement that matches the threshold to a
// thousandth of a pixel counts as at the threshold, not beyond it.
constexpr float kThresholdSlackPx = 1e-3f;

}  // namespace

bool TouchMovedRecently::movedRecently() const {
    // The finish time starts at minus infinity, so this is false until a first drag begins.
    return inDraggingTap || engine::Time::time() < draggingTapFinishTime + delayAfterDragging;
}

void TouchMovedRecently::Start() {
    const float shorter = static_cast<float>(std::min(engine::Application::screenWidth(), engine::Application::screenHeight()));
    // On a 1920 by 1080 screen, 0.03 gives 32.4 pixels.
    const float px = dragThreshold * shorter;
    dragThresholdPxSqr = px * px;
}

void TouchMovedRecently::Update() {
    const bool fingers = engine::Input::touchCount() > 0;
    const bool pressed = fingers || engine::Input::GetMouseButton(0);
    if (pressed) {
        const glm::vec2 p = fingers ? engine::Input::GetTouch(0).position : engine::Input::mousePosition();
        const glm::vec3 pos{p.x, p.y, 0.0f};
        if (!inTap) {
            inTap = true;
            tapStartPos = pos;
            // The first frame of a press records its start; distance is measured from the next
            // frame on.
            return;
        }
        if (!inDraggingTap) {
            const glm::vec3 d = pos - tapStartPos;
            // The slack is in pixels, so it is added to the root, not to the square. The max keeps
            // a negative value away from sqrt.
            const float limit = std::sqrt(std::max(dragThresholdPxSqr, 0.0f)) + kThresholdSlackPx;
            if (d.x * d.x + d.y * d.y + d.z * d.z > limit * limit) inDraggingTap = true;
        }
        return;
    }
    if (inTap) {
        // A plain tap leaves the finish time of the last drag untouched.
        if (inDraggingTap) draggingTapFinishTime = engine::Time::time();
        inTap = false;
        inDraggingTap = false;
    }
}

}  // namespace KestruneTools
