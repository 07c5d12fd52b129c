#pragma once
// Registers the rating button and the emulated rating prompt for templates (and the window
// components they build on).
#include "platform/reflect/Registry.h"

namespace KestruneTools {

void RegisterRateAppComponents(reflect::Registry& reg);

}  // namespace KestruneTools
