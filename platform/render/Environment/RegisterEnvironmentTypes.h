#pragma once
// Makes the scene-look value types (materials) known to the type registry and templates,
// after the drawing components. Safe to call more than once.
#include "platform/reflect/Registry.h"

namespace render {

void RegisterEnvironmentTypes(reflect::Registry& reg);

}  // namespace render
