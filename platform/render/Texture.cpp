/*
 * Builds the RGBA images that get drawn, from files, raw bytes, one colour or nothing at all. The
 * factories end in the private constructor, whose object owns one RGBA32 surface until the
 * destructor frees it, and they hand back null on failure. LoadResource keeps its results by name,
 * while Load decodes the file again on each call. Resize swaps the surface under an unchanged id
 * and raises the revision.
 */
#include "platform/render/Texture.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Resources.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <map>
#include <set>

namespace render {

namespace {
// Counts from 1, so 0 is not given to a texture.
std::uint64_t NextId() {
    static std::uint64_t next = 0;
    return ++next;
}

// True only the first time a key is seen, since insert tells whether it added anything.
bool FirstReport(const std::string& key) {
    static std::set<std::string> reported;
    return reported.insert(key).second;
}

// The flag is set before the attempt, so a failed start is logged once and not retried by later
// loads.
void EnsureImageInit() {
    static bool done = false;
    if (!done) {
        done = true;
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
            engine::Log::Error("image loader could not start PNG support: {0}", IMG_GetError());
    }
}
}  // namespace

// Takes over the surface, which must be non-null because its size is read here.
Texture::Texture(SDL_Surface* rgbaSurface)
    : surface_(rgbaSurface), width_(rgbaSurface->w), height_(rgbaSurface->h), id_(NextId()) {}

Texture::~Texture() { SDL_FreeSurface(surface_); }

// The caller's surface is spent on every path: adopted when it is already RGBA32, otherwise freed
// right after the conversion, whether or not that worked.
std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Surface* rgba = surface;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!rgba) {
            engine::Log::Error("texture conversion failed: {0}", SDL_GetError());
            return nullptr;
        }
    }
    return std::shared_ptr<Texture>(new Texture(rgba));
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    EnsureImageInit();
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        if (FirstReport(path)) engine::Log::Error("texture \"{0}\" could not be loaded: {1}", path, IMG_GetError());
        return nullptr;
    }
    return FromSurface(s);
}

std::shared_ptr<Texture> Texture::LoadResource(const std::string& name) {
    // The map holds a strong reference, so a loaded resource outlives its users, and callers
    // asking for one name share one object, changes included.
    static std::map<std::string, std::shared_ptr<Texture>> loaded;
    if (auto it = loaded.find(name); it != loaded.end()) return it->second;
    const auto path = engine::Resources::PathOf(name, ".png");
    std::shared_ptr<Texture> texture = path ? Load(path->string()) : nullptr;
    if (texture) texture->resourceName_ = name;
    loaded.emplace(name, texture);  // a failure is remembered too: logged once
    return texture;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const std::vector<std::uint8_t>& rgba) {
    // The limits come first, so negative sizes never reach the casts. A 3x2 image must bring 3 * 2
    // * 4 = 24 bytes.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u) {
        engine::Log::Error("texture pixels do not match the size {0}x{1}", width, height);
        return nullptr;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        engine::Log::Error("texture surface could not be created: {0}", SDL_GetError());
        return nullptr;
    }
    const std::uint8_t* src = rgba.data();
    for (int y = 0; y < height; ++y) {
        // Copied row by row because SDL may pad rows: the surface steps by pitch, the source by
        // width * 4.
        std::memcpy(static_cast<std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch,
                    src + static_cast<std::size_t>(y) * width * 4, static_cast<std::size_t>(width) * 4);
    }
    return std::shared_ptr<Texture>(new Texture(s));
}

std::shared_ptr<Texture> Texture::Blank(int width, int height) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        engine::Log::Error("texture size {0}x{1} is not valid", width, height);
        return nullptr;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        engine::Log::Error("texture surface could not be created: {0}", SDL_GetError());
        return nullptr;
    }
    SDL_FillRect(s, nullptr, 0);
    return std::shared_ptr<Texture>(new Texture(s));
}

bool Texture::Resize(int width, int height) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        engine::Log::Error("texture size {0}x{1} is not valid", width, height);
        return false;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        engine::Log::Error("texture surface could not be created: {0}", SDL_GetError());
        return false;
    }
    SDL_FillRect(s, nullptr, 0);
    // With blending off, the blit copies alpha as it is instead of mixing it into the cleared
    // surface. SDL clips the copy, so going from 4x4 to 6x2 keeps the top two rows of four pixels
    // and leaves two clear columns.
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(surface_, nullptr, s, nullptr);
    // Pointers taken from surface() earlier are dead from here on.
    SDL_FreeSurface(surface_);
    surface_ = s;
    width_ = width;
    height_ = height;
    ++revision_;
    return true;
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, const Color& color) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        engine::Log::Error("texture size {0}x{1} is not valid", width, height);
        return nullptr;
    }
    SDL_Color c = color.ToSDL();
    std::vector<std::uint8_t> px(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = c.r;
        px[i + 1] = c.g;
        px[i + 2] = c.b;
        px[i + 3] = c.a;
    }
    return FromPixels(width, height, px);
}

}  // namespace render
