/*
 * Reaches the entity manager through the owning world, so both getters throw EcsError until World
 * has set world_.
 */
#include "platform/ecs/SystemBase.h"

#include "platform/ecs/EcsError.h"
#include "platform/ecs/World.h"

namespace ecs {

World& SystemBase::GetWorld() const {
    if (!world_) throw EcsError("system is not part of a world");
    return *world_;
}

EntityManager& SystemBase::GetEntityManager() const {
    return GetWorld().GetEntityManager();
}

void SystemBase::Update() {
    if (enabled_) OnUpdate();
}

}  // namespace ecs
