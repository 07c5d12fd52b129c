/*
 * Registers the two outline component types under their template names, after the render types
 * they build on; a repeated call stops once "render.Outline" is found, as both names are
 * registered together.
 */
#include "platform/render/Outline/RegisterOutlineComponents.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/render/Outline/Outline.h"
#include "platform/render/Outline/OutlineEffect.h"
#include "platform/render/RegisterRenderComponents.h"

namespace render {

void RegisterOutlineComponents(reflect::Registry& reg) {
    RegisterRenderComponents(reg);
    if (engine::ComponentTypes::Find("render.Outline")) return;
    engine::RegisterComponent<Outline>(reg, "render.Outline").Base<Renderer>();
    engine::RegisterComponent<OutlineEffect>(reg, "render.OutlineEffect");
}

}  // namespace render
