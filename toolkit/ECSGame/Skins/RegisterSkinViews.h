#pragma once
// Registers the skin items, tabs, scroll arrows and the skins window for templates.
#include "platform/reflect/Registry.h"

namespace KestruneTools::ECSGame {

void RegisterSkinViews(reflect::Registry& reg);

}  // namespace KestruneTools::ECSGame
