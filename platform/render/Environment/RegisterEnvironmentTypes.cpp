/*
 * Registers the material type, after running the registration of the drawing components on each
 * call.
 */
#include "platform/render/Environment/RegisterEnvironmentTypes.h"

#include "platform/render/Environment/Material.h"
#include "platform/render/RegisterRenderComponents.h"

namespace render {

void RegisterEnvironmentTypes(reflect::Registry& reg) {
    RegisterRenderComponents(reg);
    reg.Struct<Material>("render.Material");
}

}  // namespace render
