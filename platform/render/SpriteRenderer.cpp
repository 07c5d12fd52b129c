/*
 * Passes the sprite to the draw list and works out the world box of the same quad.
 */
#include "platform/render/SpriteRenderer.h"

namespace render {

void SpriteRenderer::Collect(DrawList& list) const {
    list.AddSprite(sprite, transform().localToWorldMatrix(), color, flipX, flipY, sortingOrder);
}

Bounds SpriteRenderer::bounds() const {
    // The quad the sprite is drawn on (see DrawList::AddSprite).
    const glm::vec2 size = sprite.Size();
    // Pivot (0, 0) with size (2, 1) puts the centre at (1, 0.5).
    const glm::vec2 centre = (glm::vec2(0.5f) - sprite.pivot) * size;
    const glm::mat4 m = transform().localToWorldMatrix();
    // Starts as a point and grows over four transformed corners, so rotation and scale count.
    Bounds b(glm::vec3(m * glm::vec4(centre, 0.0f, 1.0f)), glm::vec3(0.0f));
    for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f})
            b.Encapsulate(glm::vec3(m * glm::vec4(centre + glm::vec2(sx, sy) * size, 0.0f, 1.0f)));
    return b;
}

}  // namespace render
