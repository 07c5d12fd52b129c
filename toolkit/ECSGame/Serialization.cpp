/*
 * Gives the save code and its callers one shared route to the default world's entities.
 */
#include "toolkit/ECSGame/Serialization.h"

#include "platform/ecs/World.h"

namespace KestruneTools::ECSGame {

ecs::EntityManager& Serialization::manager() {
    return ecs::World::Default().GetEntityManager();
}

void Serialization::ClearWorld() {
    manager().DestroyAllEntities();
}

}  // namespace KestruneTools::ECSGame
