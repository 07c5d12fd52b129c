#pragma once
// Makes the canvas UI components and their value types known to the type registry and to
// templates, so a UI tree (windows, cells, effects) is a JSON template like any other.
// Registers the drawing components first (the UI's animations use the animation-state player).
#include "platform/reflect/Registry.h"

namespace ui {

void RegisterUiComponents(reflect::Registry& reg);

}  // namespace ui
