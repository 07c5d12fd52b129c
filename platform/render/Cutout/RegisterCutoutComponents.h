#pragma once
// Makes the cut-out mesh renderer known to the type registry and to templates, beside the
// drawing components (RegisterRenderComponents, which it calls first).
#include "platform/reflect/Registry.h"

namespace render {

void RegisterCutoutComponents(reflect::Registry& reg);

}  // namespace render
