/*
 * Registers the particle components, the pool struct and then the manager that holds the pools.
 */
#include "game/App/Effects/RegisterEffectsTypes.h"

#include "game/App/Effects/EffectsManager.h"
#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/render/Particles/RegisterParticleComponents.h"

namespace Brodix {

void RegisterEffectsTypes(reflect::Registry& registry) {
    // The manager is registered last, so finding its name means that an earlier call got through
    // the other registrations too.
    if (engine::ComponentTypes::Find("EffectsManager")) return;
    render::RegisterParticleComponents(registry);
    registry.Struct<EffectsList>("EffectsList");
    engine::RegisterComponent<EffectsManager>(registry, "EffectsManager");
}

}  // namespace Brodix
