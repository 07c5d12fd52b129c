#pragma once
// Registers the vibration module's component and enums for templates.
#include "platform/reflect/Registry.h"

namespace KestruneTools {

void RegisterHapticComponents(reflect::Registry& reg);

}  // namespace KestruneTools
