#include "platform/render/SpriteRenderer.h"

namespace render {

void SpriteRenderer::Collect(DrawList& list) const {
    list.AddSprite(sprite, transform().localToWorldMatrix(), color, flipX, flipY, sortingOrder);
}

}  // namespace render
