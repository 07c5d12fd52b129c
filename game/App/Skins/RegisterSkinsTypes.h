#pragma once
// The skin scene components and balance configs the templates name: the configured skins and
// hint packs, the prices of the framework's money and progress skins, the hand look and the
// hand and line skin setters. Safe to call more
// than once.
#include "platform/reflect/Registry.h"

namespace Brodix {

void RegisterSkinsTypes(reflect::Registry& registry);

}  // namespace Brodix
