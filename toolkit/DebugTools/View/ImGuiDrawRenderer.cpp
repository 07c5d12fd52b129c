#include "toolkit/DebugTools/View/ImGuiDrawRenderer.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace KestruneTools {

ImGuiDrawRenderer::Font ImGuiDrawRenderer::FontTextures(ImGuiIO& io) {
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    if (!pixels || w <= 0 || h <= 0) return {};
    const std::size_t W = static_cast<std::size_t>(w), H = static_cast<std::size_t>(h);
    std::vector<std::uint8_t> rgba(pixels, pixels + W * H * 4);
    // Turned: texel (i, j) of the h x w image is texel (w - 1 - j, i) of the atlas, so that
    // turned(u', v') = atlas(1 - v', u').
    std::vector<std::uint8_t> turned(W * H * 4);
    for (std::size_t j = 0; j < W; ++j)
        for (std::size_t i = 0; i < H; ++i)
            for (std::size_t k = 0; k < 4; ++k) turned[(j * H + i) * 4 + k] = rgba[(i * W + (W - 1 - j)) * 4 + k];
    Font font{render::Texture::FromPixels(w, h, rgba), render::Texture::FromPixels(h, w, turned)};
    io.Fonts->SetTexID(static_cast<ImTextureID>(font.upright.get()));
    return font;
}

// ImGui writes a rectangle as the triangles (a, b, c) and (a, c, d) from its top-left corner a.
// After the quarter turn b is the top-left corner: starting there again lets a renderer that
// copies such pairs as whole rectangles (SDL's software renderer) see one.
void ImGuiDrawRenderer::StartQuadsAtTheirTopLeft() {
    for (std::size_t i = 0; i + 6 <= indices_.size(); i += 6) {
        int* q = &indices_[i];
        if (q[0] != q[3] || q[2] != q[4]) continue;
        const int a = q[0], b = q[1], c = q[2], d = q[5];
        q[0] = b, q[1] = c, q[2] = d, q[3] = b, q[4] = d, q[5] = a;
    }
}

void ImGuiDrawRenderer::Draw(const ImDrawData& data, render::FrameDrawer& drawer, const Font& font,
                             const PageToTarget& toTarget, bool turned) {
    commands_ = 0;
    auto map = [&toTarget](float x, float y) { return toTarget ? toTarget({x, y}) : glm::vec2(x, y); };
    for (int l = 0; l < data.CmdListsCount; ++l) {
        const ImDrawList* list = data.CmdLists[l];
        vertices_.resize(static_cast<std::size_t>(list->VtxBuffer.Size));
        for (int i = 0; i < list->VtxBuffer.Size; ++i) {
            const ImDrawVert& v = list->VtxBuffer[i];
            const glm::vec2 p = map(v.pos.x, v.pos.y);
            SDL_Vertex& out = vertices_[static_cast<std::size_t>(i)];
            out.position = {p.x, p.y};
            out.color = {static_cast<Uint8>(v.col & 0xFF), static_cast<Uint8>((v.col >> 8) & 0xFF),
                         static_cast<Uint8>((v.col >> 16) & 0xFF), static_cast<Uint8>((v.col >> 24) & 0xFF)};
            out.tex_coord = turned ? SDL_FPoint{v.uv.y, 1.0f - v.uv.x} : SDL_FPoint{v.uv.x, v.uv.y};
        }
        for (int c = 0; c < list->CmdBuffer.Size; ++c) {
            const ImDrawCmd& cmd = list->CmdBuffer[c];
            if (cmd.UserCallback || cmd.ElemCount == 0) continue;
            const glm::vec2 a = map(cmd.ClipRect.x, cmd.ClipRect.y), b = map(cmd.ClipRect.z, cmd.ClipRect.w);
            const float x0 = std::floor(std::min(a.x, b.x)), x1 = std::ceil(std::max(a.x, b.x));
            const float y0 = std::floor(std::min(a.y, b.y)), y1 = std::ceil(std::max(a.y, b.y));
            if (!(x1 > x0 && y1 > y0) || !std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) ||
                !std::isfinite(y1))
                continue;
            const SDL_Rect clip{static_cast<int>(std::clamp(x0, -1e6f, 1e6f)), static_cast<int>(std::clamp(y0, -1e6f, 1e6f)),
                                static_cast<int>(std::clamp(x1 - x0, 0.0f, 1e6f)),
                                static_cast<int>(std::clamp(y1 - y0, 0.0f, 1e6f))};
            indices_.clear();
            const unsigned end = std::min<unsigned>(cmd.IdxOffset + cmd.ElemCount, static_cast<unsigned>(list->IdxBuffer.Size));
            for (unsigned i = cmd.IdxOffset; i < end; ++i) {
                const int index = static_cast<int>(list->IdxBuffer[static_cast<int>(i)]) + static_cast<int>(cmd.VtxOffset);
                if (index >= 0 && index < list->VtxBuffer.Size) indices_.push_back(index);
            }
            indices_.resize(indices_.size() / 3 * 3);
            if (indices_.empty()) continue;
            if (turned) StartQuadsAtTheirTopLeft();
            // The font atlas is the only texture the panel draws with; an unknown id draws in
            // vertex colours.
            static const std::shared_ptr<render::Texture> none;
            const bool atlas = font.upright && cmd.TextureId == static_cast<ImTextureID>(font.upright.get());
            const std::shared_ptr<render::Texture>& texture = !atlas ? none : turned ? font.turned : font.upright;
            drawer.DrawScreenGeometry(texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                                      static_cast<int>(indices_.size()), &clip);
            ++commands_;
        }
    }
}

}  // namespace KestruneTools
