#pragma once
// Registers the rating flow's windows for templates (and the window components they build on).
#include "platform/reflect/Registry.h"

namespace KestruneTools::ECSGame {

void RegisterRateAppAdvancedComponents(reflect::Registry& reg);

}  // namespace KestruneTools::ECSGame
