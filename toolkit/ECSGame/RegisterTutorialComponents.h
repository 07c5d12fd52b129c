#pragma once
// Makes the tutorial overlay's components (highlighter, assistant view, tutorial button)
// known to the type registry and to templates. Registers the canvas UI components first.
#include "platform/reflect/Registry.h"

namespace KestruneTools::ECSGame::Tutorial {

void RegisterTutorialComponents(reflect::Registry& reg);

}  // namespace KestruneTools::ECSGame::Tutorial
