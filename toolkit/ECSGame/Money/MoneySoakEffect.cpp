/*
 * Plays money soakings of the entity world as coin bursts, reading their records without changing
 * them. Update picks a soaking and starts Burst; Burst shows the particles and launches one Flight
 * per coin; each Flight moves its particle by index until it lands. The routines share
 * countFlying, which keeps Burst waiting for the last coin, and view_, the counter that gives the
 * target and receives the bumps. Awake has to come first, since it derives the coin count and
 * launch interval that Burst uses.
 */
#include "toolkit/ECSGame/Money/MoneySoakEffect.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/RoutineWait.h"
#include "platform/render/Camera.h"
#include "platform/ui/Core/Canvas.h"
#include "toolkit/ECSGame/DurableProcess.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/ECSGame/Money/PlayerMoneyView.h"
#include "toolkit/core/Time/AsyncUtils.h"

#include <algorithm>
#include <functional>

namespace KestruneTools::ECSGame::Player::Money {

void MoneySoakEffect::Awake() {
    MoneySoakEffectBase::Awake();
    if (render::ParticleSystem* ps = particleSystem.get()) {
        ps->Stop(render::ParticleStopBehavior::StopEmittingAndClear);
        buffer_.resize(static_cast<std::size_t>(std::max(ps->main.maxParticles, 0)));
        // Coins have to outlive their flights, which address them by index. With an explosion of 1
        // second and a counting time of 3, they live 6 seconds, while the last landing is due
        // before second 4.
        const float life = explosionDuration + countingDuration + 2;
        ps->main.duration = life;
        ps->main.startLifetime = {life, life};
        particlesCount = ps->emission.bursts.empty() ? 0 : std::max(ps->emission.bursts.front().count, 0);
    } else {
        engine::Log::Error("MoneySoakEffect \"{0}\" has no particle system: no coins are shown", name());
        particlesCount = 0;
    }
    if (particlesCount == 0) engine::Log::Error("MoneySoakEffect \"{0}\": the burst holds no coins", name());
    // The flight time is taken off first so that the last coin still lands within
    // countingDuration. With 3 seconds of counting, 1 second of flight and 10 coins, one leaves
    // every 0.2 seconds; the tenth leaves at 1.8 and lands at 2.8.
    timeBetweenParticlesLaunch = particlesCount > 0 ? (countingDuration - particleFlyDuration) / particlesCount : 0;
    if (engine::SceneObject* p = parent.get()) p->SetActive(false);
}

bool MoneySoakEffect::isPlaying() const {
    const engine::SceneObject* p = parent.get();
    return p && p->activeInHierarchy();
}

PlayerCurrencyView* MoneySoakEffect::GetView(CurrencyType /*currency*/) { return PlayerMoneyView::instance(); }

void MoneySoakEffect::Update() {
    const engine::SceneObject* p = parent.get();
    // The parent's own active flag marks a burst in progress, so bursts don't overlap; isPlaying
    // asks instead whether the parent is active with all its ancestors.
    if (!p || p->activeSelf()) return;
    ecs::EntityManager& m = ECSUtils::manager();
    for (const ecs::Entity e : m.GetEntitiesWith<MoneySoaking>()) {
        const MoneySoaking soaking = m.GetComponentData<MoneySoaking>(e);
        if (soaking.state != MoneySoaking::State::Explosion) continue;
        if (m.HasComponent<DurableProcess>(e) && m.GetComponentData<DurableProcess>(e).paused) continue;
        if (e == lastBurst_) continue;  // its burst is over; the controller is still catching up
        lastBurst_ = e;
        StartRoutine(Burst(soaking));
        return;
    }
}

glm::vec3 MoneySoakEffect::TargetFor(const PlayerCurrencyView& view) const {
    const render::ParticleSystem* ps = particleSystem.get();
    const engine::Component& icon =
        view.moneyIcoTween ? static_cast<const engine::Component&>(*view.moneyIcoTween) : view;
    glm::vec3 world = icon.transform().position();
    if (!ps) return world;
    // A canvas tree's world space is screen pixels: an effect outside the canvas sees the icon
    // through the camera that draws it, at the effect's own depth.
    const bool iconOnCanvas = ui::Canvas::GetRootCanvas(icon.transform()) != nullptr;
    const bool effectOnCanvas = ui::Canvas::GetRootCanvas(ps->transform()) != nullptr;
    if (iconOnCanvas && !effectOnCanvas) {
        if (const render::Camera* camera = render::Camera::main()) {
            const float depth = camera->WorldToScreenPoint(ps->transform().position()).z;
            world = camera->ScreenToWorldPoint({world.x, world.y, depth});
        }
    }
    // Flight mixes this target with particle positions, so it has to be in the same local space as
    // they are.
    return ps->transform().InverseTransformPoint(world);
}

bool MoneySoakEffect::ParticleAt(int index, render::Particle& out) {
    render::ParticleSystem* ps = particleSystem.get();
    if (!ps || index < 0 || index >= ps->particleCount()) return false;
    out = ps->particles()[static_cast<std::size_t>(index)];
    return true;
}

void MoneySoakEffect::PlaceParticle(int index, glm::vec3 position, bool hide) {
    render::ParticleSystem* ps = particleSystem.get();
    if (!ps || index < 0 || index >= ps->particleCount()) return;
    // Awake sized the buffer by maxParticles; growing it to the live count keeps the index checked
    // above inside it.
    if (buffer_.size() < static_cast<std::size_t>(ps->particleCount())) buffer_.resize(ps->particleCount());
    const int n = ps->GetParticles(buffer_);
    render::Particle& particle = buffer_[static_cast<std::size_t>(index)];
    particle.position = position;
    particle.velocity = glm::vec3(0.0f);
    // Size 0 hides the coin but leaves it in the list, so the indexes held by other flights keep
    // their meaning.
    if (hide) particle.size = 0;
    ps->SetParticles(std::span<const render::Particle>(buffer_.data(), static_cast<std::size_t>(n)));
}

engine::Routine MoneySoakEffect::Burst(MoneySoaking soaking) {
    engine::SceneObject* p = parent.get();
    if (!p || p->activeSelf()) co_return;
    p->SetActive(true);
    // Held as a Ref and looked up again after each wait, because the counter may be destroyed
    // while the burst plays.
    view_ = engine::Ref<PlayerCurrencyView>(GetView(soaking.currency));
    if (engine::SceneObject* bonus = bonusParent.get()) bonus->SetActive(soaking.bonus);
    if (render::ParticleSystem* ps = particleSystem.get()) {
        ps->velocityLimit.enabled = true;
        const bool soft = soaking.currency == CurrencyType::Soft;
        if (const auto& mesh = soft ? softMesh : hardMesh) ps->mesh = mesh;
        if (const auto& texture = soft ? softMat : hardMat) ps->texture = texture;
        ps->Play();
    }

    co_await engine::WaitRealSeconds(explosionDuration);
    if (render::ParticleSystem* ps = particleSystem.get()) ps->velocityLimit.enabled = false;
    glm::vec3 target(0.0f);
    if (PlayerCurrencyView* view = view_.get()) {
        target = TargetFor(*view);
    } else if (render::ParticleSystem* ps = particleSystem.get()) {
        // A system's own position in its local space is the origin, so without a counter the coins
        // gather back at the effect's centre.
        target = ps->transform().InverseTransformPoint(ps->transform().position());
    }
    for (int i = 0; i < particlesCount; ++i) {
        StartRoutine(Flight(i, target));
        co_await engine::WaitRealSeconds(timeBetweenParticlesLaunch);
    }
    // Named, not a temporary of the co_await expression (g++ 12 destroys those twice).
    engine::RoutineWait landed = engine::WaitWhile([this] { return countFlying > 0; });
    co_await landed;
    if (engine::SceneObject* shown = parent.get()) shown->SetActive(false);
}

engine::Routine MoneySoakEffect::Flight(int index, glm::vec3 target) {
    ++countFlying;
    render::Particle particle;
    // A coin that has no particle takes the target as its start; its flight still runs for the
    // full time and bumps the counter.
    const glm::vec3 start = ParticleAt(index, particle) ? particle.position : target;
    std::function<void(float)> onProgress = [this, index, start, target](float progress) {
        // Squaring makes the coin start slowly and speed up: at half the flight time it has
        // covered 0.25 of the way. The cap stops it at the target should progress pass 1.
        const float t = std::min(1.0f, progress * progress);
        PlaceParticle(index, start + (target - start) * t, false);
    };
    co_await AsyncUtils::SecondsWithProgress(particleFlyDuration, onProgress, true);
    --countFlying;
    PlaceParticle(index, target, true);
    if (PlayerCurrencyView* view = view_.get()) view->Bump();
}

}  // namespace KestruneTools::ECSGame::Player::Money
