/*
 * Registers the particle settings structs, their enums and then ParticleSystem itself under fixed
 * template names.
 */
#include "platform/render/Particles/RegisterParticleComponents.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/render/Particles/ParticleSystem.h"
#include "platform/render/RegisterRenderComponents.h"

namespace render {

void RegisterParticleComponents(reflect::Registry& reg) {
    // Color, a field type of ParticleMainModule, and the Renderer base are registered by this
    // call, ahead of the types that use them.
    RegisterRenderComponents(reg);
    reg.Struct<ParticleRange>("render.ParticleRange");
    reg.Struct<ParticleBurst>("render.ParticleBurst");
    reg.Struct<ParticleMainModule>("render.ParticleMainModule");
    reg.Struct<ParticleEmissionModule>("render.ParticleEmissionModule");
    reg.Struct<ParticleShapeModule>("render.ParticleShapeModule");
    reg.Struct<ParticleVelocityLimitModule>("render.ParticleVelocityLimitModule");
    // ParticleStopBehavior has no entry: it is an argument of Stop, not a settings field.
    reg.Enum<ParticleStopAction>("render.ParticleStopAction");
    reg.Enum<ParticleShapeType>("render.ParticleShapeType");
    reg.Enum<ParticleRenderMode>("render.ParticleRenderMode");
    engine::RegisterComponent<ParticleSystem>(reg, "render.ParticleSystem").Base<Renderer>();
}

}  // namespace render
