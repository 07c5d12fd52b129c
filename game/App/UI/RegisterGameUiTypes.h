#pragma once
// Makes the game window base known to templates (and the toolkit's windows it derives from).
#include "platform/reflect/Registry.h"

namespace Brodix::UI {

void RegisterGameUiTypes(reflect::Registry& registry);

}  // namespace Brodix::UI
