#pragma once
// The quads a graphic gives for drawing, in its rectangle's local space (y up): vertices with
// uv (v down from the texture's top row) and colour, triangles by index, and the texture each
// run of triangles uses. Graphics fill one each time they are drawn; the canvas drawer moves
// them to the screen and merges consecutive runs that share a texture.
#include "platform/render/Color.h"
#include "platform/render/Texture.h"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace ui {

struct UiVertex {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
    render::Color color = render::Color::White();
};

class UiMesh {
public:
    struct Run {
        std::shared_ptr<render::Texture> texture;
        int firstIndex = 0;
        bool pixelSnap = false;  // whole-pixel positions when drawn unrotated (text)
    };

    void Clear() {
        vertices.clear();
        indices.clear();
        runs.clear();
    }
    // Later quads use this texture (null: colour only); with pixelSnap they are put on whole
    // screen pixels when nothing turns them (glyphs rasterised at their screen size stay sharp).
    void SetTexture(const std::shared_ptr<render::Texture>& texture, bool pixelSnap = false) {
        if (!runs.empty() && runs.back().texture == texture && runs.back().pixelSnap == pixelSnap) return;
        if (!runs.empty() && runs.back().firstIndex == static_cast<int>(indices.size())) {
            runs.back().texture = texture;
            runs.back().pixelSnap = pixelSnap;
            return;
        }
        runs.push_back(Run{texture, static_cast<int>(indices.size()), pixelSnap});
    }
    // Corners from (x0, y0) to (x1, y1), uv from uv0 (at x0, y1: the top-left) to uv1. The
    // triangles go (0 1 2) (0 2 3) over bottom-left, top-left, top-right, bottom-right: the
    // order in which SDL's software renderer recognises a rectangle and copies it whole
    // (three times faster than rasterising the two triangles).
    void AddQuad(glm::vec2 p0, glm::vec2 p1, glm::vec2 uv0, glm::vec2 uv1, const render::Color& c) {
        if (runs.empty()) runs.push_back(Run{nullptr, 0});
        const int base = static_cast<int>(vertices.size());
        vertices.push_back({{p0.x, p0.y}, {uv0.x, uv1.y}, c});
        vertices.push_back({{p0.x, p1.y}, {uv0.x, uv0.y}, c});
        vertices.push_back({{p1.x, p1.y}, {uv1.x, uv0.y}, c});
        vertices.push_back({{p1.x, p0.y}, {uv1.x, uv1.y}, c});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    void AddVertex(const UiVertex& v) {
        if (runs.empty()) runs.push_back(Run{nullptr, 0});
        vertices.push_back(v);
    }
    void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }

    std::vector<UiVertex> vertices;
    std::vector<int> indices;
    std::vector<Run> runs;
};

}  // namespace ui
