#pragma once
// Makes the safe-area and screen-shape components known to the type registry and to templates
// (after the canvas UI's own components), so canvases in templates can carry them.
#include "platform/reflect/Registry.h"

namespace KestruneTools::UI {

void RegisterSafeAreaComponents(reflect::Registry& reg);

}  // namespace KestruneTools::UI
