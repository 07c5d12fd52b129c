#pragma once
// Registers the level-flow screens (main menu, end-of-level, win and lose windows, reward
// counter, stars, in-level panel, progress-skin reward windows) for templates, together with
// the location, skin and money views they build on, and makes the skins window return to this
// main menu when closed.
#include "platform/reflect/Registry.h"

namespace KestruneTools::ECSGame::Levels {

void RegisterLevelFlowViews(reflect::Registry& reg);

}  // namespace KestruneTools::ECSGame::Levels
