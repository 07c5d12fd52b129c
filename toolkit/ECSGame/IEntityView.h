#pragma once
#include "platform/ecs/Entity.h"

namespace KestruneTools::ECSGame {

// A component that shows an entity, fed by the EntityView beside it.
class IEntityView {
public:
    virtual ~IEntityView() = default;
    virtual void UpdateView(ecs::Entity e) = 0;
};

}  // namespace KestruneTools::ECSGame
