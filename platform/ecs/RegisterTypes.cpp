/*
 * Adds the two markers as interfaces and SystemBase as an abstract class, so component and system
 * types registered later can refer to them.
 */
#include "platform/ecs/RegisterTypes.h"

#include "platform/ecs/Markers.h"
#include "platform/ecs/SystemBase.h"

namespace ecs {

void RegisterTypes(reflect::Registry& registry) {
    registry.Interface<IComponentData>("ecs.IComponentData");
    registry.Interface<IBufferElementData>("ecs.IBufferElementData");
    registry.Class<SystemBase>("ecs.SystemBase").Abstract();
}

}  // namespace ecs
