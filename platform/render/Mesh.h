#pragma once
// Triangle mesh data in model space. colors and uv are optional: when their size differs from
// the vertex count, vertices are white and untextured. uv (0, 0) is the bottom-left of the
// texture. Triangles index vertices three at a time; triangles with an index out of range are
// skipped when drawn.
//
// A layered mesh is flat artwork: its triangles lie in planes parallel to its local xy plane,
// one plane per vertex z (more negative z is nearer the camera when the mesh faces it, as
// patches over a cloth). It is painted layer by layer, farthest layer first and, within one
// layer, in triangle order, whatever way the mesh is turned; and among other items it sorts
// by the depth of its back plane (its largest z) where that plane crosses the camera's axis,
// so flat pieces that share a plane keep the order they were added in however it is turned.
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
    bool layered = false;  // flat artwork painted by layer (see above)

    void Clear() {
        vertices.clear();
        colors.clear();
        uv.clear();
        triangles.clear();
        layered = false;
    }
    // An axis-aligned quad in the z = 0 plane, centred on centre, white, uv 0..1.
    static Mesh Quad(glm::vec2 size, glm::vec2 centre = {0.0f, 0.0f});
};

}  // namespace render
