/*
 * Passes the shared mesh to the draw list with the object's matrix, and bounds it by transforming
 * every vertex; with no mesh nothing is drawn and the base class's bounds are used.
 */
#include "platform/render/MeshRenderer.h"

namespace render {

void MeshRenderer::Collect(DrawList& list) const {
    if (!mesh) return;
    list.AddMesh(mesh, transform().localToWorldMatrix(), color, texture, sortingOrder);
}

Bounds MeshRenderer::bounds() const {
    if (!mesh || mesh->vertices.empty()) return Renderer::bounds();
    const glm::mat4 m = transform().localToWorldMatrix();
    const glm::vec3 first = glm::vec3(m * glm::vec4(mesh->vertices.front(), 1.0f));
    Bounds b(first, glm::vec3(0.0f));
    for (const glm::vec3& v : mesh->vertices) b.Encapsulate(glm::vec3(m * glm::vec4(v, 1.0f)));
    return b;
}

}  // namespace render
