/*
 * Publishes the marked camera in Awake, so that code running in Start, such as UICameraSetter, can
 * read it.
 */
#include "game/Line/Drawing/UICamera.h"

#include "platform/base/Log.h"
#include "platform/render/Camera.h"

namespace Line::Utils {

void UICamera::Awake() {
    instance_ = engine::Ref<UICamera>(this);
    camera = engine::Ref<render::Camera>(GetComponent<render::Camera>());
    if (!camera) engine::Log::Error("UICamera on {0} finds no camera on its object", name());
}

}  // namespace Line::Utils
