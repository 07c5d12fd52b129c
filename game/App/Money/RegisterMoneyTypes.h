#pragma once
// The coin and hint scene components the templates name (the coin counter), with the
// framework's money views they build on. Safe to call more than once.
#include "platform/reflect/Registry.h"

namespace Brodix {

void RegisterMoneyTypes(reflect::Registry& registry);

}  // namespace Brodix
