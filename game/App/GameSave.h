#pragma once
// Ties the save machinery to this game: registers the saved records (the game's first, then
// the framework's), registers the migration steps, and hands the migration and the save front
// the game's data version, its build mode and the single-entity records a rebuilt world must
// respect. Call at start-up, before the game root loads the world; a later call registers
// nothing again and only re-applies the settings.
#include "platform/reflect/Registry.h"

namespace Brodix {

class GameSave {
public:
    static void Setup();
};

}  // namespace Brodix
