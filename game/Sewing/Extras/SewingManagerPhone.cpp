/*
 * Swaps in the win picture and enables the renderer; without a phone renderer nothing happens.
 */
#include "game/Sewing/Extras/SewingManagerPhone.h"

#include "platform/render/SpriteRenderer.h"

namespace Sewing {

void SewingManagerPhone::WinAction() {
    render::SpriteRenderer* phone = phoneSprite.get();
    if (!phone) return;
    phone->sprite = winSprite;
    phone->SetEnabled(true);
}

}  // namespace Sewing
