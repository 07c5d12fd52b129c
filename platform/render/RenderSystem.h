#pragma once
// Draws the scene once per frame from the engine's render hook: every listed renderer adds
// itself to one draw list (its items on its object's layer), then each enabled camera
// (ascending depth) clears its viewport and paints the items of the layers in its culling
// mask, with the debug lines (on no layer: every camera) on top. Overlay painters (the canvas
// UI) run after every camera and before the frame is presented, in the order they were added;
// then the frame is presented and the debug lines whose time is up are dropped. While it
// lives, the engine's screen size is
// the target's size, and, when the target is a window, the screen's resolution and
// vertical-sync requests (engine::Screen) are applied to it through SDL.
#include "platform/engine/Engine.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderTarget.h"

namespace render {

class Camera;

class RenderSystem {
public:
    RenderSystem(engine::Engine& engine, RenderTarget& target);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // What the render hook runs; callable directly too.
    void RenderFrame();

    int framesRendered() const { return framesRendered_; }

    // Painters that draw over the world cameras, for every render system; added once by the
    // module that owns them (the UI layer adds its canvases on first use).
    static engine::Event<FrameDrawer&>& overlays();
    // Raised for every render system just before a camera clears and paints its viewport, and
    // just after; handlers may change scene-wide state for that one camera and restore it.
    static engine::Event<Camera&>& beforeCamera();
    static engine::Event<Camera&>& afterCamera();

private:
    engine::Engine& engine_;
    RenderTarget& target_;
    engine::EventHandle hook_;
    DrawList list_;
    int framesRendered_ = 0;
    bool ownsScreenBackend_ = false;
};

}  // namespace render
