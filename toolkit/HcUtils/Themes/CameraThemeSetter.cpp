/*
 * Looks up the camera before the base Init, because that call already applies the active theme
 * through SetTheme.
 */
#include "toolkit/HcUtils/Themes/CameraThemeSetter.h"

namespace HcUtils {

void CameraThemeSetter::Init() {
    camera = GetComponent<render::Camera>();
    ThemeSetter::Init();
}

void CameraThemeSetter::SetTheme(int ind) {
    render::Camera* c = camera.get();
    if (!c) return;
    if (const render::Color* color = Entry(colors, ind, "colors")) c->backgroundColor = *color;
}

}  // namespace HcUtils
