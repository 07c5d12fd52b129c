/*
 * Simulates a burst in one vector that Play fills, Update moves and prunes, and Populate turns
 * into quads. Particles of a burst all start at age 0 and age together, so they expire in the same
 * Update. Lifetime, drag, gravity and sizes are read afresh at each step, so changing them alters
 * a burst under way, while count and speed matter only in Play.
 */
#include "platform/ui/Core/ParticleBurst.h"

#include "platform/base/Random.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {

namespace {
float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
float NotNegative(float v) { return std::max(Finite(v, 0.0f), 0.0f); }
}  // namespace

float ParticleBurst::Lifetime() const { return NotNegative(lifetime); }

void ParticleBurst::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleBurst::Play() {
    ++plays_;
    particles_.clear();
    const int n = std::clamp(count, 0, 256);
    if (n == 0 || !(Lifetime() > 0.0f)) return;
    float lo = NotNegative(speed.x), hi = NotNegative(speed.y);
    if (hi < lo) std::swap(lo, hi);
    const float turn = engine::Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    particles_.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Four particles lie 90 degrees apart; i / n stays below 1, so the last never lands on the
        // first.
        const float angle = turn + 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
        const float v = engine::Random::Range(lo, hi);
        particles_.push_back({glm::vec2(0.0f), glm::vec2(std::cos(angle), std::sin(angle)) * v, 0.0f});
    }
}

void ParticleBurst::Update() {
    if (particles_.empty()) return;
    const float dt = NotNegative(engine::Time::unscaledDeltaTime());
    // Drag 2 at dt 0.1 keeps 0.8 of the speed. Without the clamp, dt 0.6 would give -0.2 and throw
    // particles backwards.
    const float keep = std::max(0.0f, 1.0f - NotNegative(drag) * dt);
    const float fall = Finite(gravity, 0.0f) * dt;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity *= keep;
        p.velocity.y += fall;
        p.position += p.velocity * dt;
    }
    const float life = Lifetime();
    std::erase_if(particles_, [life](const Particle& p) { return !(p.age < life); });
    if (particles_.empty() && disableWhenDone) gameObject().SetActive(false);
}

void ParticleBurst::Populate(UiMesh& mesh, const Rect&) {
    if (particles_.empty()) return;
    const float life = Lifetime();
    const float from = NotNegative(startSize), to = NotNegative(endSize);
    const render::Color base = drawColor();
    mesh.SetTexture(sprite.texture);
    for (const Particle& p : particles_) {
        const float t = life > 0.0f ? std::clamp(p.age / life, 0.0f, 1.0f) : 1.0f;
        const float half = 0.5f * (from + (to - from) * t);
        render::Color c = base;
        // Halfway through its life a particle still has 1 - 0.25 = 0.75 of the base alpha.
        c.a *= 1.0f - t * t;  // stays bright, then fades out
        mesh.AddQuad(p.position - glm::vec2(half), p.position + glm::vec2(half), {0.0f, 0.0f}, {1.0f, 1.0f}, c);
    }
}

}  // namespace ui
