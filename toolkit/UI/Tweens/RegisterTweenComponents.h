#pragma once
// Makes the time tweens known to the type registry and to templates.
#include "platform/reflect/Registry.h"

namespace KestruneTools::UI {

void RegisterTweenComponents(reflect::Registry& reg);

}  // namespace KestruneTools::UI
