#pragma once
// The level-sequence types the templates name: the balance configs of the win coins and of the
// level kinds' presentation. Safe to call more than once.
#include "platform/reflect/Registry.h"

namespace Brodix {

void RegisterLevelsTypes(reflect::Registry& registry);

}  // namespace Brodix
