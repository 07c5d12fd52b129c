/*
 * Builds a drawing surface, either a window or a block of memory, and puts an SDL renderer and a
 * FrameDrawer on it. Past creation the code works through the renderer alone, so sizing, clearing
 * and reading back are the same for both kinds. A frame runs from Clear through the drawer to
 * Present, which can keep a copy of the pixels, and WriteScreenshot prefers that copy to a fresh
 * read. The reason for a failed creation is held outside the objects, since a failed Create
 * returns none.
 */
#include "platform/render/RenderTarget.h"

#include "platform/base/Log.h"

#include <SDL2/SDL.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace render {

namespace {

RenderTarget::Failure lastFailureValue = RenderTarget::Failure::None;

bool EnvSet(const char* name) {
    const char* v = std::getenv(name);
    // A variable that is set but empty counts as not set.
    return v && *v;
}

std::string LowerExtension(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder: "shots.v2/frame" has no extension, while
    // "shots/A.PNG" gives ".png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string ext = path.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

// Starts SDL's video for a window. With an X display named and no Wayland one, X11 is asked
// for directly: otherwise SDL tries its other drivers when the display cannot be reached and
// may end on one that draws nowhere.
bool StartWindowVideo() {
    if (!EnvSet("SDL_VIDEODRIVER") && EnvSet("DISPLAY") && !EnvSet("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::Log::Info("video could not start: {0}", SDL_GetError());
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (invisible && !EnvSet("SDL_VIDEODRIVER")) {
        engine::Log::Info("video driver \"{0}\" shows no window", driver);
        // Video is stopped again so that a headless retry finds it not running and can choose the
        // dummy driver itself.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

}  // namespace

RenderTarget::Failure RenderTarget::lastFailure() { return lastFailureValue; }

bool RenderTarget::IsScreenshotName(const std::string& path) {
    const std::string ext = LowerExtension(path);
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}

std::unique_ptr<RenderTarget> RenderTarget::Create(const RenderTargetOptions& options) {
    // The limits are inclusive: 16384 passes, 16385 is refused.
    if (options.width <= 0 || options.height <= 0 || options.width > 16384 || options.height > 16384) {
        engine::Log::Error("render target size {0}x{1} is not valid", options.width, options.height);
        return nullptr;
    }
    // Assumed until the end is reached, so the early returns below need not set it; only the
    // missing display overrides it.
    lastFailureValue = Failure::NoWindow;
    // Each early return destroys this half-built target, whose destructor frees whatever exists so
    // far. The private constructor rules out make_unique.
    std::unique_ptr<RenderTarget> t(new RenderTarget());
    if (options.headless) {
        // Video that is already running is used as it stands and not owned, so this target's
        // destructor will not stop it for others.
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
                t->ownsVideo_ = true;
            } else {
                // Software drawing does not need a video driver; carry on without one.
                engine::Log::Info("headless video driver not available: {0}", SDL_GetError());
            }
        }
        // ARGB8888 is the layout SDL's software renderer fills and blends fastest (about a
        // quarter less time a frame than RGBA32); ReadPixels converts to RGBA either way.
        t->surface_ = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!t->surface_) {
            engine::Log::Error("headless surface could not be created: {0}", SDL_GetError());
            return nullptr;
        }
        // The renderer draws straight into the surface, so the surface has to outlive it.
        t->renderer_ = SDL_CreateSoftwareRenderer(t->surface_);
    } else {
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
            if (!StartWindowVideo()) {
                lastFailureValue = Failure::NoDisplay;
                return nullptr;
            }
            // Set only after a successful start, so that each start is matched by one stop.
            t->ownsVideo_ = true;
        }
        Uint32 flags = SDL_WINDOW_SHOWN;
        if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
        t->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags);
        if (!t->window_) {
            engine::Log::Error("window could not be created: {0}", SDL_GetError());
            return nullptr;
        }
        t->renderer_ = SDL_CreateRenderer(t->window_, -1, SDL_RENDERER_PRESENTVSYNC);
        // Second try on the CPU and without vertical sync, for machines where no renderer could be
        // made with it.
        if (!t->renderer_) t->renderer_ = SDL_CreateRenderer(t->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!t->renderer_) {
        engine::Log::Error("renderer could not be created: {0}", SDL_GetError());
        return nullptr;
    }
    t->drawer_ = std::make_unique<FrameDrawer>(t->renderer_);
    lastFailureValue = Failure::None;
    return t;
}

// Goes from dependants to what they depend on: drawer, renderer, window or surface, then video.
// The null checks let it run on a target whose creation stopped midway.
RenderTarget::~RenderTarget() {
    drawer_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int RenderTarget::width() const {
    int w = 0, h = 0;
    // Asks the renderer, not the window, so it also works headless and counts pixels where window
    // units differ from them.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int RenderTarget::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void RenderTarget::Clear(const Color& color) {
    SDL_Color c = color.ToSDL();
    // SDL keeps blend mode and colour as renderer state, so both stay in force until later drawing
    // sets its own.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

std::vector<std::uint8_t> RenderTarget::ReadPixels() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    std::vector<std::uint8_t> px;
    if (w <= 0 || h <= 0) return px;
    // Widened before multiplying so that the product is not limited to int; 540x960 takes
    // 2,073,600 bytes.
    px.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u);
    // RGBA32 means the bytes lie in memory as R, G, B, A on any machine, which WriteScreenshot
    // relies on. Rows follow each other without padding.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4) != 0) {
        engine::Log::Error("frame could not be read back: {0}", SDL_GetError());
        // An empty vector is how callers learn that the read failed.
        px.clear();
    }
    return px;
}

void RenderTarget::Present() {
    if (keepLastFrame_) {
        // Must come before SDL_RenderPresent, after which the back buffer's contents can no longer
        // be relied on.
        lastFrame_ = ReadPixels();
        // A failed read stores size 0x0, so the kept size and pixels agree.
        lastWidth_ = lastFrame_.empty() ? 0 : width();
        lastHeight_ = lastFrame_.empty() ? 0 : height();
    }
    SDL_RenderPresent(renderer_);
}

bool RenderTarget::WriteScreenshot(const std::string& path) const {
    std::vector<std::uint8_t> rgba = lastFrame_;
    int w = lastWidth_, h = lastHeight_;
    // With no kept frame the renderer is read now, which gives a picture only between drawing and
    // Present.
    if (rgba.empty()) {
        rgba = ReadPixels();
        w = width();
        h = height();
    }
    const std::string ext = LowerExtension(path);
    if (!IsScreenshotName(path)) {
        engine::Log::Error("screenshot \"{0}\": the name must end in .png, .jpg or .jpeg", path);
        return false;
    }
    if (rgba.empty() || w <= 0 || h <= 0) {
        engine::Log::Error("no frame to write to \"{0}\"", path);
        return false;
    }
    // Alpha is dropped: the third pixel moves from byte 8 of the source to byte 6 here.
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3u);
    for (std::size_t i = 0, j = 0; j < rgb.size(); i += 4, j += 3) {
        rgb[j] = rgba[i];
        rgb[j + 1] = rgba[i + 1];
        rgb[j + 2] = rgba[i + 2];
    }
    // The name was checked above, so whatever is not ".png" is a JPEG.
    const int written = ext == ".png" ? stbi_write_png(path.c_str(), w, h, 3, rgb.data(), w * 3)
                                      : stbi_write_jpg(path.c_str(), w, h, 3, rgb.data(), 92);
    if (written == 0) {
        engine::Log::Error("screenshot \"{0}\" could not be written", path);
        return false;
    }
    engine::Log::Info("screenshot written to \"{0}\"", path);
    return true;
}

}  // namespace render
