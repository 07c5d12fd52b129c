#pragma once
// Makes the lose, bonus-offer and bonus-interruption windows known to templates, with their
// buttons' handlers as methods (for a layout's ButtonCall). Safe to call more than once.
#include "platform/reflect/Registry.h"

namespace Brodix {

void RegisterLoseAndBonusWindowTypes(reflect::Registry& registry);

}  // namespace Brodix
