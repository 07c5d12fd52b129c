/*
 * Ties the engine's render hook to one target: the constructor puts RenderFrame on the hook and
 * publishes the target's size, and the destructor takes both back. A frame is gathered once into a
 * single draw list and that list is then painted again for each camera. The engine and the target
 * are held by reference and both are still used during destruction, so they must outlive this
 * object.
 */
#include "platform/render/RenderSystem.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Scene/Screen.h"
#include "platform/engine/Time/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/DebugLines.h"
#include "platform/render/Renderer.h"

#include <SDL2/SDL.h>

namespace render {
namespace {

// Applies the screen's resolution and vertical-sync requests to a real window through SDL.
engine::Screen::Backend WindowBackend(RenderTarget& target) {
    SDL_Window* window = target.window();
    SDL_Renderer* renderer = target.renderer();
    engine::Screen::Backend b;
    // The callbacks keep raw SDL pointers, so they are valid only while the target lives; the
    // destructor of RenderSystem clears the backend for that reason.
    b.setResolution = [window](const engine::Resolution& r, bool fullScreen) {
        if (fullScreen) {
            SDL_DisplayMode wanted{SDL_PIXELFORMAT_UNKNOWN, r.width, r.height, r.refreshRate, nullptr};
            SDL_DisplayMode closest{};
            const int display = SDL_GetWindowDisplayIndex(window);
            // The mode is set before the switch because exclusive full screen uses the mode stored
            // on the window. The first step that fails ends the chain, leaving later ones undone.
            if (display < 0 || !SDL_GetClosestDisplayMode(display, &wanted, &closest) ||
                SDL_SetWindowDisplayMode(window, &closest) != 0 || SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) != 0)
                engine::Log::Error("could not switch to {0} full screen: {1}", r.ToString(), SDL_GetError());
        } else {
            if (SDL_SetWindowFullscreen(window, 0) != 0) engine::Log::Error("could not leave full screen: {0}", SDL_GetError());
            SDL_SetWindowSize(window, r.width, r.height);
        }
    };
    b.setVSyncCount = [renderer](int count) {
        // SDL gets only on or off here, so a count of 2 acts like 1.
        if (SDL_RenderSetVSync(renderer, count > 0 ? 1 : 0) != 0)
            engine::Log::Error("could not change vertical sync: {0}", SDL_GetError());
    };
    b.fullScreenModes = [window] {
        std::vector<engine::Resolution> out;
        const int display = SDL_GetWindowDisplayIndex(window);
        // With no display, or a negative count from SDL, the loop does not run and the list is
        // empty.
        const int n = display < 0 ? 0 : SDL_GetNumDisplayModes(display);
        for (int i = 0; i < n; ++i) {
            SDL_DisplayMode m{};
            if (SDL_GetDisplayMode(display, i, &m) == 0) out.push_back({m.w, m.h, m.refresh_rate});
        }
        return out;
    };
    b.refreshRate = [window] {
        SDL_DisplayMode m{};
        return SDL_GetWindowDisplayMode(window, &m) == 0 ? m.refresh_rate : 0;
    };
    return b;
}

}  // namespace

RenderSystem::RenderSystem(engine::Engine& engine, RenderTarget& target) : engine_(engine), target_(target) {
    RenderTarget* t = &target_;
    engine::Application::SetScreenProvider([t] {
        engine::ScreenInfo info;
        info.width = t->width();
        info.height = t->height();
        info.safeArea = {0.0f, 0.0f, static_cast<float>(info.width), static_cast<float>(info.height)};
        return info;
    });
    hook_ = engine_.render.Add([this] { RenderFrame(); });
    // The flag makes the destructor clear only a backend installed here; a headless system leaves
    // the current one alone.
    if (!target_.headless()) {
        engine::Screen::SetBackend(WindowBackend(target_));
        ownsScreenBackend_ = true;
    }
}

RenderSystem::~RenderSystem() {
    // Unhooked first, so that no frame can start while the rest is torn down.
    engine_.render.Remove(hook_);
    if (ownsScreenBackend_) engine::Screen::ClearBackend();
    // Keep answering the last size without reaching into the target.
    engine::ScreenInfo last = engine::Application::screen();
    engine::Application::SetScreenProvider([last] { return last; });
}

engine::Event<FrameDrawer&>& RenderSystem::overlays() {
    static engine::Event<FrameDrawer&> painters;
    return painters;
}

engine::Event<Camera&>& RenderSystem::beforeCamera() {
    static engine::Event<Camera&> handlers;
    return handlers;
}

engine::Event<Camera&>& RenderSystem::afterCamera() {
    static engine::Event<Camera&> handlers;
    return handlers;
}

void RenderSystem::RenderFrame() {
    list_.Clear();
    for (Renderer* r : Renderer::allRenderers()) {
        // Marks where this renderer's items begin: with 5 items listed before it, its own start at
        // index 5.
        const std::size_t first = list_.size();
        r->Collect(list_);
        list_.AssignLayer(first, r->gameObject().layer());
    }
    // Added after the last AssignLayer, so no object's layer is put on the lines.
    DebugLines::Collect(list_);

    target_.Clear(Color::Black());
    for (Camera* cam : Camera::allCameras()) {
        beforeCamera().Invoke(*cam);
        // Taken after the handlers have run, so their changes to the camera count in this view.
        CameraView view = cam->View();
        // With other clear flags the camera paints over what earlier ones left.
        if (cam->clearFlags == CameraClearFlags::SolidColor) target_.drawer().ClearViewport(view, cam->backgroundColor);
        target_.drawer().Draw(list_, view);
        afterCamera().Invoke(*cam);
    }
    overlays().Invoke(target_.drawer());
    target_.Present();
    DebugLines::Expire(engine::Time::unscaledTimeAsDouble());
    ++framesRendered_;
}

}  // namespace render
