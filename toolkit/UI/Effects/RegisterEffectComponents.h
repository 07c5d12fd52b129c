#pragma once
// Makes the UI effect components (fading texts, flip-book effects, press scaling, effect pools,
// outline switches) known to the type registry and to templates.
#include "platform/reflect/Registry.h"

namespace KestruneTools::UI {

void RegisterEffectComponents(reflect::Registry& reg);

}  // namespace KestruneTools::UI
