#pragma once
// Makes the rate-us controller known to the game root and its window and stars to templates.
#include "platform/reflect/Registry.h"

namespace Brodix {

void RegisterRateUsTypes(reflect::Registry& registry);

}  // namespace Brodix
