#pragma once
// The game's saved records. Their registration order is their order in the save schema, and
// they come ahead of the framework's own records, so Register runs before the framework's
// registration (RegisterAll does both, in that order).
#include "platform/reflect/Registry.h"

namespace Brodix {

class GameRecords {
public:
    // The game's components, list elements and the LevelType enum, in declaration order.
    static void Register(reflect::Registry& registry);
    // The game's records and controllers, then the framework's types (so the game's
    // controllers come first in the root's order).
    static void RegisterAll(reflect::Registry& registry);
};

}  // namespace Brodix
