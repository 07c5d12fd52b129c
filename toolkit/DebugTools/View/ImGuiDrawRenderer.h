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

    // Builds the context's font atlas into a texture and names it as the atlas's texture id.
    // The texture must outlive the context's frames.
    static std::shared_ptr<render::Texture> FontTexture(ImGuiIO& io);

    // Draws the data; `font` is the atlas texture (FontTexture); `toTarget` maps a page point
    // to target pixels (identity when empty).
    void Draw(const ImDrawData& data, render::FrameDrawer& drawer, const std::shared_ptr<render::Texture>& font,
              const PageToTarget& toTarget);

    int lastCommands() const { return commands_; }

private:
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int commands_ = 0;
};

}  // namespace KestruneTools
