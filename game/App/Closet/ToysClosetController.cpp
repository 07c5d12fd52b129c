/*
 * Gives access to the single entity that holds the closet's progress, looking it up on each call
 * instead of keeping a handle.
 */
#include "game/App/Closet/ToysClosetController.h"

#include "toolkit/ECSGame/ECSUtils.h"

namespace Brodix::Closet {

namespace ECSUtils = KestruneTools::ECSGame::ECSUtils;

ecs::Entity ToysClosetController::e() { return ECSUtils::GetSingleEntity<ClosetInfo>(); }

// Returned by value, so changing the result leaves the entity's data untouched.
ClosetInfo ToysClosetController::Info() { return ECSUtils::GetComponentData<ClosetInfo>(e()); }

void ToysClosetController::InitDefault() {
    const ecs::Entity entity = ECSUtils::CreateEntity(ClosetInfo{0, 0, 0});
    ECSUtils::AddBuffer<ToyInfo>(entity);
}

}  // namespace Brodix::Closet
