/*
 * Builds a quad whose corners run counter-clockwise from the bottom left, with colours and uv in
 * the same order; the two triangles share the diagonal from corner 0 to corner 2.
 */
#include "platform/render/Mesh.h"

namespace render {

Mesh Mesh::Quad(glm::vec2 size, glm::vec2 centre) {
    Mesh m;
    glm::vec2 h = size * 0.5f;
    m.vertices = {{centre.x - h.x, centre.y - h.y, 0.0f},
                  {centre.x + h.x, centre.y - h.y, 0.0f},
                  {centre.x + h.x, centre.y + h.y, 0.0f},
                  {centre.x - h.x, centre.y + h.y, 0.0f}};
    m.colors.assign(4, Color::White());
    m.uv = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    m.triangles = {0, 1, 2, 0, 2, 3};
    return m;
}

}  // namespace render
