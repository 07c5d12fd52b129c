#pragma once
// Makes the particle system and its settings known to the type registry and to templates,
// beside the drawing components (RegisterRenderComponents, which it calls first).
#include "platform/reflect/Registry.h"

namespace render {

void RegisterParticleComponents(reflect::Registry& reg);

}  // namespace render
