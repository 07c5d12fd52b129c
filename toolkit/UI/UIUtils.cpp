/*
 * Finds the canvas and camera that serve a transform and reads or writes a graphic's alpha,
 * keeping nothing between calls.
 */
#include "toolkit/UI/UIUtils.h"

#include "platform/render/Camera.h"
#include "platform/ui/Core/Canvas.h"
#include "platform/ui/Core/Graphic.h"

namespace KestruneTools::UI {

ui::Canvas* UIUtils::GetRootCanvas(const engine::Transform& transform) { return ui::Canvas::GetRootCanvas(transform); }

render::Camera* UIUtils::GetUICamera(const engine::Transform& transform) {
    ui::Canvas* canvas = GetRootCanvas(transform);
    // A missing canvas and a canvas without a world camera both fall through to the main camera.
    if (canvas && canvas->worldCamera) return canvas->worldCamera.get();
    return render::Camera::main();
}

float UIUtils::GetAlpha(const ui::Graphic& graphic) { return graphic.color.a; }

void UIUtils::SetAlpha(ui::Graphic& graphic, float alpha) { graphic.color.a = alpha; }

}  // namespace KestruneTools::UI
