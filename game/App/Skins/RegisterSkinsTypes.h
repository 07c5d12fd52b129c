#pragma once
// The skin scene components and balance configs the templates name: the configured skins and
// hint packs, and the prices of the framework's money and progress skins. Safe to call more
// than once.
#include "platform/reflect/Registry.h"

namespace Brodix {

void RegisterSkinsTypes(reflect::Registry& registry);

}  // namespace Brodix
