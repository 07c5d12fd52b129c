/*
 * Abstract callback that hands an entity to its implementer, keeping no state.
 */
#pragma once
#include "platform/ecs/Entity.h"

namespace KestruneTools::ECSGame {

class IEntityLateUpdateView {
public:
    virtual ~IEntityLateUpdateView() = default;
    virtual void LateUpdateView(ecs::Entity e) = 0;
};

}  // namespace KestruneTools::ECSGame
