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

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint64_t id() const { return id_; }
    SDL_Surface* surface() const { return surface_; }

private:
    explicit Texture(SDL_Surface* rgbaSurface);
    SDL_Surface* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::uint64_t id_ = 0;
};

}  // namespace render
