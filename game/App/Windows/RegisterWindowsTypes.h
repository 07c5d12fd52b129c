#pragma once
// Registers the game windows' components (the base window, the win window with its multiplier
// bar, cells and button tint) for templates. Safe to call more than once.
#include "platform/reflect/Registry.h"

namespace Brodix {

void RegisterWindowsTypes(reflect::Registry& registry);

}  // namespace Brodix
