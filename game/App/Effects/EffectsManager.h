#pragma once
// The game's particle effects, played from pools (one EffectsList per kind) by a scene
// singleton:
//   if (auto* fx = EffectsManager::instance()) fx->PlayPickHoleEffect(hole - 3.0f * EffectsManager::kForward);
// Callers pass the world positions the game places its effects at: the hole-capture effect 3
// units towards the camera from the hole (z -3), the perfect-win burst at -5 x forward.
// Instances live for the run, inactive between plays, under their list's parent.
#include "game/App/Effects/EffectsList.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

class EffectsManager : public KestruneTools::ComponentHasInstance<EffectsManager> {
public:
    // The world's forward: the level camera looks along it.
    static constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};

    // Values of the template.
    EffectsList defaultEffect;            // no caller
    EffectsList perfectEffect;            // the win window, after a three-star level
    EffectsList pickHoleEffect;           // each hole the thread enters
    EffectsList pickHoleStarChainEffect;  // each dot reached in the dot-to-dot mode
    EffectsList coinEffect;               // no caller

    render::ParticleSystem* PlayEffect(EffectsList& list, const glm::vec3& position) { return list.PlayEffect(position); }
    render::ParticleSystem* PlayerPerfectEffect(const glm::vec3& position) { return perfectEffect.PlayEffect(position); }
    render::ParticleSystem* PlayPickHoleEffect(const glm::vec3& position) { return pickHoleEffect.PlayEffect(position); }
    render::ParticleSystem* PlayPickHoleEffectStarChain(const glm::vec3& position) {
        return pickHoleStarChainEffect.PlayEffect(position);
    }
    render::ParticleSystem* PlayCoinEffect(const glm::vec3& position) { return coinEffect.PlayEffect(position); }

    BOOST_DESCRIBE_CLASS(EffectsManager, (),
                         (defaultEffect, perfectEffect, pickHoleEffect, pickHoleStarChainEffect, coinEffect), (), ())
};
