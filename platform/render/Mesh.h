#pragma once
// Triangle mesh data in model space. colors and uv are optional: when their size differs from
// the vertex count, vertices are white and untextured. uv (0, 0) is the bottom-left of the
// texture. Triangles index vertices three at a time; triangles with an index out of range are
// skipped when drawn.
#include "platform/render/Color.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace render {

struct Mesh {
    std::vector<glm::vec3> vertices;
    std::vector<Color> colors;
    std::vector<glm::vec2> uv;
    std::vector<int> triangles;

    void Clear() {
        vertices.clear();
        colors.clear();
        uv.clear();
        triangles.clear();
    }
    // An axis-aligned quad in the z = 0 plane, centred on centre, white, uv 0..1.
    static Mesh Quad(glm::vec2 size, glm::vec2 centre = {0.0f, 0.0f});
};

}  // namespace render
