#include "platform/render/MeshRenderer.h"

namespace render {

void MeshRenderer::Collect(DrawList& list) const {
    if (!mesh) return;
    list.AddMesh(mesh, transform().localToWorldMatrix(), color, texture, sortingOrder);
}

}  // namespace render
