/*
 * Puts a picture and its shadow into a pair of UI images, a pair of sprite renderers, or both,
 * whichever are set; a shadow is updated only when its picture is present.
 */
#include "toolkit/UI/Sprites/ImgAndShadow.h"

namespace KestruneTools::UI {

void ImgAndShadow::Show(const SpriteAndShadow& sprites, bool setNativeSize) const {
    if (ui::Image* p = pic.get()) {
        p->sprite = sprites.pic;
        // Follows the sprite assignment because the native size comes from the sprite.
        if (setNativeSize) p->SetNativeSize();
        if (ui::Image* s = shadow.get()) {
            s->sprite = sprites.shadow;
            if (setNativeSize) s->SetNativeSize();
        }
    }
    if (render::SpriteRenderer* p = picRenderer.get()) {
        p->sprite = sprites.pic;
        if (render::SpriteRenderer* s = shadowRenderer.get()) s->sprite = sprites.shadow;
    }
}

}  // namespace KestruneTools::UI
