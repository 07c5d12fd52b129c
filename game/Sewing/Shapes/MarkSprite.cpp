/*
 * Draws a round mark by giving its object a SpriteRenderer with a small generated disc texture.
 * The texture is white or grey and shared by all marks of the same kind; size and colour are set
 * on each renderer.
 */
#include "game/Sewing/Shapes/MarkSprite.h"

#include "platform/engine/Scene/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace Sewing {

namespace {
// A white disc (or ring over a lighter centre) on a transparent square; tinted by the colour.
std::shared_ptr<render::Texture> DiscTexture(bool ring) {
    // One slot for the plain disc and one for the ring, each filled on first use and kept.
    static std::shared_ptr<render::Texture> cached[2];
    auto& slot = cached[ring ? 1 : 0];
    if (slot) return slot;
    constexpr int kSize = 32;
    std::vector<std::uint8_t> rgba(kSize * kSize * 4, 0);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Pixel centres mapped to -1..1: x = 0 gives -0.969 and x = 31 gives 0.969, so the
            // disc touches the edges evenly.
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            if (r > 1.0f) continue;
            const std::uint8_t shade = ring && r < 0.55f ? 255 : (ring ? 110 : 255);
            std::uint8_t* px = &rgba[static_cast<std::size_t>((y * kSize + x) * 4)];
            px[0] = px[1] = px[2] = shade;
            px[3] = 255;
        }
    }
    slot = render::Texture::FromPixels(kSize, kSize, rgba);
    return slot;
}
}  // namespace

void MarkSprite::Awake() {
    auto* renderer = GetComponent<render::SpriteRenderer>();
    if (!renderer) renderer = &gameObject().AddComponent<render::SpriteRenderer>();
    renderer->sprite.texture = DiscTexture(ring);
    // The 32 must match kSize: a size of 0.25 gives 128 pixels per unit, and 32 / 128 is 0.25
    // again.
    renderer->sprite.pixelsPerUnit = size > 0.0f ? 32.0f / size : 100.0f;
    renderer->sprite.fallbackSize = {size, size};
    renderer->color = {color.r, color.g, color.b, color.a};
}

}  // namespace Sewing
