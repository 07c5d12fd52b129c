#pragma once
// Makes the flip-book records (picture and shadow frames and their targets) known to the type
// registry, so components can hold them as template fields.
#include "platform/reflect/Registry.h"

namespace KestruneTools::UI {

void RegisterSpriteTypes(reflect::Registry& reg);

}  // namespace KestruneTools::UI
