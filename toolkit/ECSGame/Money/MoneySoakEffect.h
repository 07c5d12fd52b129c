#pragma once
// The coin burst of money soaking: coins explode from the effect, then fly one by one into
// the money counter's icon, each arrival bumping the counter. The timing of the entity world's
// soakings comes from here (MoneySoakEffectBase), so each chunk is credited as its coin
// arrives. Put this component on an object outside `parent`: `parent` is shown only while a
// burst plays, and the burst's routines belong to this component.
//
// At creation: publishes itself; stops the particle system and hides `parent`; the system's
// duration and its particles' start lifetime become explosionDuration + countingDuration + 2
// seconds; particlesCount = the count of the emission's first burst, and
// timeBetweenParticlesLaunch = (countingDuration - particleFlyDuration) / particlesCount.
//
// Each frame while `parent` is hidden, the first soaking in the Explosion phase that is
// running (not waiting behind another) and has not had its burst yet starts one (Burst):
//  1. show `parent` (and `bonusParent` for a bonus), the velocity limit on, coin look by
//     currency, play the particles;
//  2. after explosionDuration real seconds, the velocity limit off;
//  3. particle k (0 .. particlesCount - 1) flies to the counter's icon every
//     timeBetweenParticlesLaunch real seconds: over particleFlyDuration it sits at
//     start + (target - start) x min(1, p^2); at the end its size becomes 0 and the counter
//     bumps;
//  4. once no coin flies, `parent` is hidden.
// Every step checks that the particle system, `parent` and the counter still live; a burst
// whose pieces are gone ends quietly (the money is credited by the controller all the same).
#include "platform/ecs/Entity.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/Routine.h"
#include "platform/render/Mesh.h"
#include "platform/render/Particles/Particle.h"
#include "platform/render/Particles/ParticleSystem.h"
#include "platform/render/Texture.h"
#include "toolkit/ECSGame/CurrencyType.h"
#include "toolkit/ECSGame/MoneySoakEffectBase.h"
#include "toolkit/ECSGame/MoneySoaking.h"
#include "toolkit/ECSGame/Money/PlayerCurrencyView.h"

#include <boost/describe/class.hpp>

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace KestruneTools::ECSGame::Player::Money {

class MoneySoakEffect : public MoneySoakEffectBase {
public:
    // Values of the template.
    engine::Ref<engine::SceneObject> parent;               // shown while a burst plays
    engine::Ref<render::ParticleSystem> particleSystem;
    std::shared_ptr<render::Mesh> softMesh;                // coin look per currency (none: keep)
    std::shared_ptr<render::Texture> softMat;
    std::shared_ptr<render::Mesh> hardMesh;
    std::shared_ptr<render::Texture> hardMat;
    engine::Ref<engine::SceneObject> bonusParent;          // shown for a bonus; may be absent

    // State.
    int countFlying = 0;  // coins in flight

    static MoneySoakEffect* instance() { return dynamic_cast<MoneySoakEffect*>(MoneySoakEffectBase::instance()); }
    // `parent` is active in the scene.
    bool isPlaying() const;
    // The counter the coins of that currency fly to (the soft-money counter for either).
    static PlayerCurrencyView* GetView(CurrencyType currency);
    // Where the counter's icon is, in the particle system's local space.
    glm::vec3 TargetFor(const PlayerCurrencyView& view) const;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine Burst(MoneySoaking soaking);
    engine::Routine Flight(int index, glm::vec3 target);
    // Particle `index` moved to `position` (and hidden when `hide`); nothing when it is gone.
    void PlaceParticle(int index, glm::vec3 position, bool hide);
    bool ParticleAt(int index, render::Particle& out);

    std::vector<render::Particle> buffer_;
    engine::Ref<PlayerCurrencyView> view_;
    ecs::Entity lastBurst_ = ecs::Entity::Null();  // the soaking whose burst was played last

    BOOST_DESCRIBE_CLASS(MoneySoakEffect, (MoneySoakEffectBase),
                         (parent, particleSystem, softMesh, softMat, hardMesh, hardMat, bonusParent), (), ())
};

}  // namespace KestruneTools::ECSGame::Player::Money
