#pragma once
// Where frames go: an SDL window with an SDL renderer, or, headless, an RGBA surface drawn by
// SDL's software renderer (the video subsystem then runs on the dummy driver). The last
// presented frame can be kept and written out as a PNG.
#include "platform/render/Color.h"
#include "platform/render/FrameDrawer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace render {

struct RenderTargetOptions {
    int width = 540;
    int height = 960;
    bool headless = false;
    bool resizable = true;
    std::string title = "Sewing Toys";
};

class RenderTarget {
public:
    enum class Failure { None, NoDisplay, NoWindow };
    // Null when the window or renderer cannot be created; a caller may then retry headless.
    // A display that cannot be reached (none named, or a stale one) is Failure::NoDisplay and
    // only noted in the log; SDL's offscreen and dummy drivers never stand in for a window
    // unless SDL_VIDEODRIVER asks for them. Other failures are logged as errors.
    static std::unique_ptr<RenderTarget> Create(const RenderTargetOptions& options);
    // Why the last Create gave null (None after a success).
    static Failure lastFailure();

    // The picture formats WriteScreenshot takes, by the file name's extension (any case):
    // ".png" and ".jpg"/".jpeg".
    static bool IsScreenshotName(const std::string& path);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    bool headless() const { return window_ == nullptr; }
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    FrameDrawer& drawer() { return *drawer_; }
    // Current size in pixels (follows the window when it is resized).
    int width() const;
    int height() const;

    // Fills the whole target.
    void Clear(const Color& color);
    // Shows the frame. With frame keeping on, its pixels are read back first.
    void Present();

    void SetKeepLastFrame(bool keep) { keepLastFrame_ = keep; }
    // The pixels of the frame drawn so far (before Present), rows from the top, RGBA.
    std::vector<std::uint8_t> ReadPixels() const;
    // Writes the last kept frame (or, when none was kept, the current one) as an RGB picture
    // in the format the name's extension says (PNG, or JPEG at quality 92). Returns false
    // (error logged) on failure or for a name of any other format.
    bool WriteScreenshot(const std::string& path) const;

    int lastFrameWidth() const { return lastWidth_; }
    int lastFrameHeight() const { return lastHeight_; }
    const std::vector<std::uint8_t>& lastFrame() const { return lastFrame_; }

private:
    RenderTarget() = default;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FrameDrawer> drawer_;
    bool ownsVideo_ = false;
    bool keepLastFrame_ = false;
    std::vector<std::uint8_t> lastFrame_;
    int lastWidth_ = 0;
    int lastHeight_ = 0;
};

}  // namespace render
