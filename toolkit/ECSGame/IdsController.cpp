/*
 * Issues increasing entity ids from a counter stored in the world and finds or removes entities by
 * them. The counter entity is created on the first request, so a new world needs no setup step.
 */
#include "toolkit/ECSGame/IdsController.h"

#include "toolkit/ECSGame/ECSUtils.h"

#include <limits>
#include <stdexcept>

namespace KestruneTools::ECSGame {

IdsController* IdsController::instance = nullptr;

IdsController::IdsController() {
    instance = this;
}

IdsController::~IdsController() {
    // Destroying an older controller must not clear the pointer to a newer one.
    if (instance == this) instance = nullptr;
}

ecs::Entity IdsController::e() {
    return ECSUtils::GetSingleEntity<Ids>(true);
}

Id IdsController::CreateId() {
    ecs::Entity entity = e();
    if (entity.IsNull()) entity = ECSUtils::CreateEntity(Ids{0});
    std::int64_t next = 0;
    ECSUtils::ModifyComponent<Ids>(entity, [&next](Ids& ids) {
        // Checked before the increment, so a failed request leaves the counter unchanged.
        if (ids.maxUsedId == std::numeric_limits<std::int64_t>::max()) throw std::overflow_error("every entity id is used");
        next = ++ids.maxUsedId;
    });
    return Id{next};
}

ecs::Entity IdsController::GetEntity(std::int64_t id) {
    if (id == -1) return ecs::Entity::Null();
    ecs::Entity found = ecs::Entity::Null();
    // Visits every entity with an Id on each call, so the cost grows with their number.
    ECSUtils::ForEachEntityWith<Id>([&](ecs::Entity candidate) {
        if (ECSUtils::GetComponentData<Id>(candidate).id == id) found = candidate;
    });
    return found;
}

void IdsController::RemoveEntity(std::int64_t id) {
    const ecs::Entity entity = GetEntity(id);
    if (!entity.IsNull()) ECSUtils::RemoveEntity(entity);
}

std::int64_t IdsUtils::GetId(ecs::Entity e) {
    Id id;
    if (e.IsNull() || !ECSUtils::Exists(e) || !ECSUtils::TryGetComponent<Id>(e, id)) return -1;
    return id.id;
}

}  // namespace KestruneTools::ECSGame
