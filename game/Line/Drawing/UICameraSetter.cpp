/*
 * Hands the camera published by UICamera to the canvas once, in Start; a camera marked later does
 * not reach a canvas already bound.
 */
#include "game/Line/Drawing/UICameraSetter.h"

#include "game/Line/Drawing/UICamera.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Core/Canvas.h"

namespace Line::Utils {

void UICameraSetter::Start() {
    auto* canvas = GetComponent<ui::Canvas>();
    if (!canvas) {
        engine::Log::Error("UICameraSetter on {0} finds no canvas on its object", name());
        return;
    }
    const UICamera* uiCamera = UICamera::instance();
    // Two cases end here: no marker in the scene, or a marker whose object holds no camera.
    if (!uiCamera || !uiCamera->camera) {
        engine::Log::Error("UICameraSetter on {0}: the scene has no interface camera", name());
        return;
    }
    canvas->worldCamera = uiCamera->camera;
}

}  // namespace Line::Utils
