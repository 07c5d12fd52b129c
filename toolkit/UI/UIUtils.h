#pragma once
// Canvas and colour operations of the toolkit's UI code.
#include "platform/engine/Scene/Transform.h"

namespace render {
class Camera;
}
namespace ui {
class Canvas;
class Graphic;
}  // namespace ui

namespace KestruneTools::UI {

class UIUtils {
public:
    // The root canvas of the nearest canvas on `transform` or above it; null when none.
    static ui::Canvas* GetRootCanvas(const engine::Transform& transform);
    // That root canvas's world camera, else the main camera; null when neither exists.
    static render::Camera* GetUICamera(const engine::Transform& transform);
    // The alpha of the graphic's colour; setting it keeps red, green and blue.
    static float GetAlpha(const ui::Graphic& graphic);
    static void SetAlpha(ui::Graphic& graphic, float alpha);
};

}  // namespace KestruneTools::UI
