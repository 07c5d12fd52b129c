/*
 * One call covers what a rig needs: it runs the drawing registration itself, so callers need not
 * do that first, then adds both rig types.
 */
#include "platform/render/Rig/RegisterRigComponents.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/render/RegisterRenderComponents.h"
#include "platform/render/Rig/CameraBrain.h"
#include "platform/render/Rig/VirtualCamera.h"

namespace render {

void RegisterRigComponents(reflect::Registry& reg) {
    RegisterRenderComponents(reg);
    engine::RegisterComponent<VirtualCamera>(reg, "render.VirtualCamera");
    engine::RegisterComponent<CameraBrain>(reg, "render.CameraBrain");
}

}  // namespace render
