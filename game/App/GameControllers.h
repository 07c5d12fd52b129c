#pragma once
// The game's entity-world controllers, registered in the order the game root creates and runs
// them: hints count, toys closet, levels, rate-us, money skins, progress skins, line skins, hand
// skins; the framework's durable processes, ids and player follow (registered after these by
// GameRecords::RegisterAll), and the update rules put money after the player and game time
// after money.
#include "platform/reflect/Registry.h"

namespace Brodix {

class GameControllers {
public:
    static void Register(reflect::Registry& registry);
};

}  // namespace Brodix
