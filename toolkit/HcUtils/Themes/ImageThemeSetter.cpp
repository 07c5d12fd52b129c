/*
 * Fills an unset image from its own object before the base Init, which shows the active theme at
 * once.
 */
#include "toolkit/HcUtils/Themes/ImageThemeSetter.h"

namespace HcUtils {

void ImageThemeSetter::Init() {
    if (!image) image = GetComponent<ui::Image>();
    ThemeSetter::Init();
}

void ImageThemeSetter::SetTheme(int ind) {
    ui::Image* i = image.get();
    if (!i) return;
    if (const render::Sprite* sprite = Entry(sprites, ind, "sprites")) i->sprite = *sprite;
}

}  // namespace HcUtils
