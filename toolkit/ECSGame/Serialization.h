#pragma once
// The entity-world side of the save data: the default world's entity manager and clearing
// the world. (The save file's reading and writing live with the save front.)
#include "platform/ecs/EntityManager.h"

namespace KestruneTools::ECSGame {

class Serialization {
public:
    static ecs::EntityManager& manager();
    // Destroys every entity of the default world in one call; systems stay.
    static void ClearWorld();
};

}  // namespace KestruneTools::ECSGame
