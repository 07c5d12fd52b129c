#pragma once
// Paints Dear ImGui's draw lists onto the frame drawer (SDL_RenderGeometry): each draw command
// becomes one geometry call with its texture and clip rectangle. A page transform maps ImGui's
// coordinates (pixels, origin top-left) onto the target; a quarter turn keeps clip rectangles
// axis-aligned, so the debug panel's landscape turn is only a vertex transform. The font atlas
// is uploaded once per context (FontTexture) and named by the draw commands' texture id.
#include "platform/render/FrameDrawer.h"
#include "platform/render/Texture.h"

#include <SDL2/SDL_render.h>
#include <glm/vec2.hpp>

#include <functional>
#include <memory>
#include <vector>

struct ImDrawData;
struct ImGuiIO;

namespace KestruneTools {

class ImGuiDrawRenderer {
public:
    using PageToTarget = std::function<glm::vec2(glm::vec2)>;

    // The context's font atlas as a texture (named as the atlas's texture id), and the same
    // atlas turned a quarter, which the turned page samples so that texels still run along the
    // target's rows and columns (renderers sample an axis-aligned texture most exactly). Both
    // must outlive the context's frames.
    struct Font {
        std::shared_ptr<render::Texture> upright;
        std::shared_ptr<render::Texture> turned;
    };
    static Font FontTextures(ImGuiIO& io);

    // Draws the data; `font` is the atlas (FontTextures); `toTarget` maps a page point to
    // target pixels (identity when empty); `turned` says that it is the debug panel's quarter
    // turn (page x to target up, page y to target right), drawn with the turned atlas.
    void Draw(const ImDrawData& data, render::FrameDrawer& drawer, const Font& font, const PageToTarget& toTarget,
              bool turned);

    int lastCommands() const { return commands_; }

private:
    void StartQuadsAtTheirTopLeft();

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int commands_ = 0;
};

}  // namespace KestruneTools
