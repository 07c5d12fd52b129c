#pragma once
// Makes the consent window and its link view known to the type registry and to templates.
// Registers the window system's components first.
#include "platform/reflect/Registry.h"

namespace KestruneTools::UI {

void RegisterGDPRComponents(reflect::Registry& reg);

}  // namespace KestruneTools::UI
