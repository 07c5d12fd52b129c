#pragma once
// Makes the game's debug panel items known by name ("Brodix.BrodixDebugPanelTab",
// "Brodix.BrodixDebugLevelsTab"), for the panel settings' item list.
#include "platform/reflect/Registry.h"

namespace Brodix {

void RegisterGameDebugTypes(reflect::Registry& registry);

}  // namespace Brodix
