#pragma once
// An image in memory (RGBA, 8 bits a channel). It is independent of any SDL renderer: the
// frame drawer uploads it on first use and keeps the upload while the texture lives.
#include "platform/render/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace render {

class Texture {
public:
    // Loads a PNG (or any format SDL2_image reads). On failure logs an error once per path
    // and returns null; renderers then draw in plain colour.
    static std::shared_ptr<Texture> Load(const std::string& path);
    // rgba holds width * height * 4 bytes, rows from the top. Returns null (logged) when the
    // size does not match.
    static std::shared_ptr<Texture> FromPixels(int width, int height, const std::vector<std::uint8_t>& rgba);
    static std::shared_ptr<Texture> Solid(int width, int height, const Color& color);
    // Takes ownership of an SDL surface of any format (converted to RGBA); null on failure.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
    // Fully transparent; for images drawn into after creation (the glyph atlas).
    static std::shared_ptr<Texture> Blank(int width, int height);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint64_t id() const { return id_; }
    SDL_Surface* surface() const { return surface_; }

    // Pixels changed in place: the next frame that draws it uploads it again. The revision
    // counts these changes (0 for a texture never changed).
    void MarkModified() { ++revision_; }
    std::uint32_t revision() const { return revision_; }
    // Grows or shrinks the image, keeping the pixels that still fit at the top-left and
    // clearing the rest; counts as a change. False (logged, image unchanged) for a bad size.
    bool Resize(int width, int height);

private:
    explicit Texture(SDL_Surface* rgbaSurface);
    SDL_Surface* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::uint64_t id_ = 0;
    std::uint32_t revision_ = 0;
};

}  // namespace render
