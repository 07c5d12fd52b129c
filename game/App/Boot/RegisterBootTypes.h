#pragma once
// Makes the boot scene's loader and pulse, the connection checker and the no-internet window
// known to templates.
#include "platform/reflect/Registry.h"

namespace Brodix {

void RegisterBootTypes(reflect::Registry& registry);

}  // namespace Brodix
