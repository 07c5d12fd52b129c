/*
 * Registers the cut-out renderer after the drawing components, which include the MeshRenderer it
 * names as its base.
 */
#include "platform/render/Cutout/RegisterCutoutComponents.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/render/Cutout/CutoutMeshRenderer.h"
#include "platform/render/RegisterRenderComponents.h"

namespace render {

void RegisterCutoutComponents(reflect::Registry& reg) {
    RegisterRenderComponents(reg);
    // Looking the name up first keeps a repeated call from registering it twice.
    if (engine::ComponentTypes::Find("render.CutoutMeshRenderer")) return;
    engine::RegisterComponent<CutoutMeshRenderer>(reg, "render.CutoutMeshRenderer").Base<MeshRenderer>();
}

}  // namespace render
