#pragma once
// Makes the screen flow, the main menu, the closet window and their small views known to
// templates, and hands the game's other parts the flow's links.
#include "platform/reflect/Registry.h"

namespace Brodix {

void RegisterFlowTypes(reflect::Registry& registry);

}  // namespace Brodix
