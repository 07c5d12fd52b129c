/*
 * Blends layers into a float buffer and converts it to bytes on request. Fill derives coverage
 * from a distance, while Shade takes an opacity directly; both pass each pixel to Over, which
 * blends onto what earlier calls left, so later calls lie on top. Bytes leaves the buffer
 * unchanged.
 */
#include "tools/spritegen/SpriteCanvas.h"

#include <algorithm>
#include <cmath>

namespace spritegen {

SpriteCanvas::SpriteCanvas(int width, int height, Rgba matte)
    : width_(width), height_(height), matte_(matte), premultiplied_(static_cast<std::size_t>(width) * height * 4, 0.0f) {}

void SpriteCanvas::Over(std::size_t pixel, const Rgba& colour, float coverage) {
    const float a = std::clamp(colour.a * coverage, 0.0f, 1.0f);
    if (a <= 0.0f) return;
    float* p = &premultiplied_[pixel * 4];
    // Stored colour already carries its alpha, so only the new colour is multiplied by a.
    p[0] = colour.r * a + p[0] * (1.0f - a);
    p[1] = colour.g * a + p[1] * (1.0f - a);
    p[2] = colour.b * a + p[2] * (1.0f - a);
    p[3] = a + p[3] * (1.0f - a);
}

void SpriteCanvas::Fill(const Distance& shape, const Rgba& colour) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const float d = shape(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // An edge through the pixel centre (d = 0) gives half coverage; -0.5 or less gives
            // full, 0.5 or more none.
            Over(static_cast<std::size_t>(y) * width_ + x, colour, std::clamp(0.5f - d, 0.0f, 1.0f));
        }
}

void SpriteCanvas::Shade(const Opacity& opacity, const Rgba& colour) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const float o = opacity(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            Over(static_cast<std::size_t>(y) * width_ + x, colour, std::clamp(o, 0.0f, 1.0f));
        }
}

std::vector<std::uint8_t> SpriteCanvas::Bytes() const {
    std::vector<std::uint8_t> out(premultiplied_.size());
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (std::size_t i = 0; i < premultiplied_.size(); i += 4) {
        const float a = premultiplied_[i + 3];
        const float matte[3] = {matte_.r, matte_.g, matte_.b};
        // Dividing undoes the premultiplication: white at half coverage is stored as 0.5 and
        // leaves as 255 with alpha 128. The test also avoids dividing by zero.
        for (int c = 0; c < 3; ++c) out[i + c] = byte(a > 0.0f ? premultiplied_[i + c] / a : matte[c]);
        out[i + 3] = byte(a);
    }
    return out;
}

}  // namespace spritegen
