/*
 * Settles the renderer before the base Init applies the theme; with no renderer, SetTheme returns
 * before the index is checked or logged.
 */
#include "toolkit/HcUtils/Themes/MaterialThemeSetter.h"

namespace HcUtils {

void MaterialThemeSetter::Init() {
    if (!renderer) renderer = GetComponent<render::MeshRenderer>();
    ThemeSetter::Init();
}

void MaterialThemeSetter::SetTheme(int ind) {
    render::MeshRenderer* r = renderer.get();
    if (!r) return;
    if (const render::Material* material = Entry(materials, ind, "materials")) material->ApplyTo(*r);
}

}  // namespace HcUtils
