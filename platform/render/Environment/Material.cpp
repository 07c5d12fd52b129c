/*
 * Copies a look between a material and a mesh renderer; in both directions the texture is shared,
 * not duplicated.
 */
#include "platform/render/Environment/Material.h"

#include "platform/render/MeshRenderer.h"

namespace render {

void Material::ApplyTo(MeshRenderer& renderer) const {
    renderer.color = color;
    renderer.texture = texture;
}

Material Material::Of(const MeshRenderer& renderer) {
    Material m;
    m.color = renderer.color;
    m.texture = renderer.texture;
    return m;
}

}  // namespace render
