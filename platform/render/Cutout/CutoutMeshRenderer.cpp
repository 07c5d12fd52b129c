/*
 * Draws and measures a cut copy of the mesh in place of the mesh itself. Collect and bounds both
 * go through CutMesh, which compares a key of the current fields with the one the copy was made
 * from, so writing the public fields directly needs no notification.
 */
#include "platform/render/Cutout/CutoutMeshRenderer.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Transform.h"
#include "platform/render/Cutout/MeshCutout.h"

namespace render {

void CutoutMeshRenderer::SetFloat(const std::string& name, float value) {
    if (name == "_Cutout") {
        cutout = value;
    } else if (name == "_IsInverted") {
        isInverted = value > 0.5f;
    } else {
        engine::Log::Error("cut-out renderer on {0}: no float property \"{1}\"", gameObject().name(), name);
    }
}

float CutoutMeshRenderer::GetFloat(const std::string& name) const {
    if (name == "_Cutout") return cutout;
    if (name == "_IsInverted") return isInverted ? 1.0f : 0.0f;
    return 0.0f;
}

const Mesh& CutoutMeshRenderer::CutMesh() const {
    static const Mesh kEmpty;
    if (!mesh) return kEmpty;
    const Key key{mesh.get(), mesh->vertices.size(), axisStart, axisEnd, cutout, isInverted};
    if (!cut_ || !(key == key_)) {
        // Allocates a new mesh rather than overwriting the old one, because a draw list may still
        // share the previous cut.
        cut_ = std::make_shared<Mesh>(MeshCutout::CutAlongAxis(*mesh, axisStart, axisEnd, cutout, isInverted));
        key_ = key;
    }
    return *cut_;
}

void CutoutMeshRenderer::Collect(DrawList& list) const {
    if (!mesh) return;
    const Mesh& cut = CutMesh();
    if (cut.triangles.empty()) return;
    // CutMesh has just filled cut_, since mesh is not null here; the list takes a share in it.
    list.AddMesh(cut_, transform().localToWorldMatrix(), color, texture, sortingOrder);
}

Bounds CutoutMeshRenderer::bounds() const {
    const Mesh& cut = CutMesh();
    if (cut.vertices.empty()) return Renderer::bounds();
    const glm::mat4 m = transform().localToWorldMatrix();
    // Starts as a box of zero size on the first vertex, so that only transformed vertices shape
    // the result.
    Bounds b(glm::vec3(m * glm::vec4(cut.vertices.front(), 1.0f)), glm::vec3(0.0f));
    for (const glm::vec3& v : cut.vertices) b.Encapsulate(glm::vec3(m * glm::vec4(v, 1.0f)));
    return b;
}

}  // namespace render
