#pragma once
#include "platform/reflect/Registry.h"

namespace ecs {

// Registers the runtime's own types: "ecs.IComponentData", "ecs.IBufferElementData",
// "ecs.SystemBase". Call before registering components and systems.
void RegisterTypes(reflect::Registry& registry);

}  // namespace ecs
