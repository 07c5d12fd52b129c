#pragma once
// Draws the root canvases after the world cameras (one overlay painter of the render system,
// added the first time a canvas wakes): each canvas is rebuilt (layouts, then its visible
// graphics), and its graphics' quads go to the screen in hierarchy order. Consecutive quads
// that share a texture and a clip rectangle go out in one SDL_RenderGeometry call; alpha and
// tint travel in the vertex colours, so a steady frame uploads no texture.
#include "platform/render/FrameDrawer.h"
#include "platform/ui/Core/UiMesh.h"

#include <SDL2/SDL_render.h>

#include <cstdint>
#include <vector>

namespace ui {

class CanvasDrawer {
public:
    struct Stats {
        int canvases = 0;
        int graphics = 0;
        int triangles = 0;
        int drawCalls = 0;
    };

    // Adds the painter to render::RenderSystem::overlays() once per run.
    static void Install();
    // Draws every root canvas onto a target `outputHeight` pixels tall.
    static void DrawAll(render::FrameDrawer& drawer, int outputHeight);
    // What the last DrawAll drew.
    static const Stats& lastFrame();
};

}  // namespace ui
