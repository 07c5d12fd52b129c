#pragma once
// Makes the outline components (Outline, OutlineEffect) creatable by name in templates.
#include "platform/reflect/Registry.h"

namespace render {

void RegisterOutlineComponents(reflect::Registry& reg);

}  // namespace render
