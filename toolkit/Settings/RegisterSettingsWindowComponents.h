#pragma once
// Makes the settings window, its looks and the settings button known to the type registry and
// to templates. Registers the window system's components first.
#include "platform/reflect/Registry.h"

namespace KestruneTools::UI {

void RegisterSettingsWindowComponents(reflect::Registry& reg);

}  // namespace KestruneTools::UI
