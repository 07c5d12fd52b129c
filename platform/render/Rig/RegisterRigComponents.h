#pragma once
// Makes the camera rig (virtual cameras and the brain) creatable by name in templates
// ("render.VirtualCamera", "render.CameraBrain"), after the drawing components. Safe to call
// more than once.
#include "platform/reflect/Registry.h"

namespace render {

void RegisterRigComponents(reflect::Registry& reg);

}  // namespace render
