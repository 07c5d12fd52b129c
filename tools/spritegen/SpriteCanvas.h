#pragma once
// An RGBA picture being painted by spritegen: layers are laid over each other with "over"
// blending, each layer given by a signed distance (pixels, negative inside) evaluated at
// every pixel centre, so edges come out anti-aliased over one pixel. The canvas owns its
// pixels; Bytes() gives the straight-alpha RGBA8 rows (from the top) that go into the PNG.
// Fully transparent pixels carry the matte colour, so a filtered edge never darkens towards
// black.
#include <cstdint>
#include <functional>
#include <vector>

namespace spritegen {

struct Rgba {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
};

class SpriteCanvas {
public:
    // Signed distance from (x, y) to a shape's edge, in pixels; y grows downwards.
    using Distance = std::function<float(float x, float y)>;
    // Opacity at (x, y) in 0..1.
    using Opacity = std::function<float(float x, float y)>;

    SpriteCanvas(int width, int height, Rgba matte = {});

    int width() const { return width_; }
    int height() const { return height_; }

    // Lays `colour` over the picture where the shape is (coverage from the distance).
    void Fill(const Distance& shape, const Rgba& colour);
    // Lays `colour` over the picture with a per-pixel opacity (soft shapes).
    void Shade(const Opacity& opacity, const Rgba& colour);

    // Straight alpha, 8 bits a channel, rounded to nearest (halves to even).
    std::vector<std::uint8_t> Bytes() const;

private:
    void Over(std::size_t pixel, const Rgba& colour, float coverage);

    int width_;
    int height_;
    Rgba matte_;
    std::vector<float> premultiplied_;  // r, g, b, a per pixel, colours premultiplied by alpha
};

}  // namespace spritegen
