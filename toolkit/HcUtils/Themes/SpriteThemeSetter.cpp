/*
 * Fills an unset `sprite` with the renderer on its own object before the base Init, which shows
 * the active theme immediately.
 */
#include "toolkit/HcUtils/Themes/SpriteThemeSetter.h"

namespace HcUtils {

void SpriteThemeSetter::Init() {
    if (!sprite) sprite = GetComponent<render::SpriteRenderer>();
    ThemeSetter::Init();
}

void SpriteThemeSetter::SetTheme(int ind) {
    render::SpriteRenderer* r = sprite.get();
    if (!r) return;
    if (const render::Sprite* s = Entry(sprites, ind, "sprites")) r->sprite = *s;
}

}  // namespace HcUtils
