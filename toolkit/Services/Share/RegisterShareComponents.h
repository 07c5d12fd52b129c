#pragma once
// Registers the share button and the emulated share sheet for templates (and the window
// components they build on).
#include "platform/reflect/Registry.h"

namespace KestruneTools::Share {

void RegisterShareComponents(reflect::Registry& reg);

}  // namespace KestruneTools::Share
