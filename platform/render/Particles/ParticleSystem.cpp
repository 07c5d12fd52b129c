/*
 * Simulates particles on the CPU and turns them into one mesh for each draw. An update passes its
 * time step through emission, then ageing and movement, then the check for the stop action, all
 * working on one vector of live particles. Play sets flags and clocks that the next update acts
 * on, and Stop can empty the vector at once. Drawing and bounds read the same vector in local
 * space and apply the object's matrix at the end.
 */
#include "platform/render/Particles/ParticleSystem.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Time/Time.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <functional>

namespace render {

namespace {
constexpr int kParticleCeiling = 100000;
// Also stands in for a NaN or infinite duration. A cycle length above zero keeps the loop in
// EmitForStep moving forward.
constexpr float kMinDuration = 0.01f;
// A looping system whose cycle is much shorter than one update starts at most this many
// cycles in it; the rest of the update's time is dropped.
constexpr int kMaxCyclesPerUpdate = 64;
constexpr float kTwoPi = 6.28318530717958647692f;

float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

bool IsFinite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool IsFinite(const Particle& p) {
    const Color& c = p.startColor;
    return IsFinite(p.position) && IsFinite(p.velocity) && std::isfinite(p.size) && std::isfinite(p.startLifetime) &&
           std::isfinite(p.remainingLifetime) && std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) &&
           std::isfinite(c.a);
}

// One uniform draw, taken even when min equals max so that every particle consumes the same
// number of draws whatever the settings.
float Draw(const ParticleRange& range) {
    // A bad max falls back to lo, so the range shrinks to one value: min 2 with max NaN draws from
    // [2, 2].
    const float lo = Finite(range.min, 0.0f);
    const float hi = Finite(range.max, lo);
    return engine::Random::Range(lo, hi);
}

// Start offset and unit direction on the shape; always three draws.
void Place(const ParticleShapeModule& s, glm::vec3& position, glm::vec3& direction) {
    const float radius = std::max(0.0f, Finite(s.radius, 0.0f));
    const float a = engine::Random::Value();
    const float b = engine::Random::Value();
    const float c = engine::Random::Value();
    switch (s.shape) {
        case ParticleShapeType::Circle: {
            const float theta = a * kTwoPi;
            direction = {std::cos(theta), std::sin(theta), 0.0f};
            // The square root spreads births evenly over the area: half the radius encloses a
            // quarter of the disc, and b = 0.25 lands exactly there.
            position = direction * (radius * std::sqrt(b));
            break;
        }
        case ParticleShapeType::Sphere: {
            // A uniform height z with a uniform angle around the axis spreads directions evenly
            // over the sphere. The max below keeps rounding from putting a negative number under
            // the root.
            const float z = 2.0f * a - 1.0f;
            const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
            const float phi = b * kTwoPi;
            direction = {ring * std::cos(phi), ring * std::sin(phi), z};
            // The cube root does for volume what the square root does for the disc: c = 0.125
            // lands at half the radius, which encloses an eighth of the ball.
            position = direction * (radius * std::cbrt(c));
            break;
        }
        case ParticleShapeType::Cone:
        default: {
            const float half = std::clamp(Finite(s.angle, 0.0f), 0.0f, 180.0f);
            // With half = 25, a = 0 tilts 25 degrees towards -x, a = 0.5 points along +y, and a
            // near 1 tilts almost 25 degrees towards +x.
            const float tilt = glm::radians((2.0f * a - 1.0f) * half);
            direction = {std::sin(tilt), std::cos(tilt), 0.0f};
            position = {(2.0f * b - 1.0f) * radius, 0.0f, 0.0f};
            break;
        }
    }
}

// True when p lies inside the vector's storage (so clearing the vector would pull it away).
bool PointsInto(const std::vector<Particle>& v, const Particle* p) {
    if (v.empty() || !p) return false;
    // The function objects give a total order over pointers, while the built-in operators give no
    // specified result for pointers into different arrays.
    return std::greater_equal<const Particle*>()(p, v.data()) && std::less<const Particle*>()(p, v.data() + v.size());
}
}  // namespace

int ParticleSystem::Cap() const { return std::clamp(main.maxParticles, 0, kParticleCeiling); }

float ParticleSystem::Duration() const {
    const float d = main.duration;
    return std::isfinite(d) && d >= kMinDuration ? d : kMinDuration;
}

void ParticleSystem::Play() {
    // Tests emitting_, not playing_, so a system whose cycle has ended can start again while its
    // old particles still live.
    if (emitting_) return;
    playing_ = true;
    emitting_ = true;
    // Bursts at time 0 depend on this flag, because the normal burst window leaves out its lower
    // edge.
    startPending_ = true;
    stopActionDue_ = true;
    time_ = 0.0f;
    rateCarry_ = 0.0f;
}

// Leaves stopActionDue_ as it is, so the stop action still runs in the next update that finds
// nothing alive, even after a clear.
void ParticleSystem::Stop(ParticleStopBehavior behavior) {
    playing_ = false;
    emitting_ = false;
    startPending_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) Clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (!main.playOnAwake) return;
    // Play returns early while emitting_ is set, so the stop has to come first for a restart from
    // time 0.
    Stop(ParticleStopBehavior::StopEmittingAndClear);
    Play();
}

void ParticleSystem::Update() {
    Advance(main.useUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime());
}

void ParticleSystem::Advance(float dt) {
    // A step of 0 still goes through emission, so pending start bursts appear even while game time
    // stands still.
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    EmitForStep(dt);
    // Particles born in this step are already in the vector, so they age and move by the whole
    // step. One whose lifetime is no longer than the step is removed before it can be drawn.
    MoveParticles(dt);
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
    if (stopActionDue_ && !IsAlive()) Finish();
}

// Splits the step at cycle ends. With a looping duration of 1, time_ 0.75 and dt 0.5, the first
// pass emits for 0.25 s up to the end, and the second emits the remaining 0.25 s and leaves time_
// at 0.25.
void ParticleSystem::EmitForStep(float dt) {
    if (!emitting_) return;
    const float duration = Duration();
    if (startPending_) {
        startPending_ = false;
        EmitBursts(0.0f, 0.0f, true);
    }
    float from = time_;
    float left = dt;
    for (int cycle = 0;; ++cycle) {
        const float to = from + left;
        if (to < duration) {
            EmitBursts(from, to, false);
            EmitRate(left);  // the step itself, not a difference of clock readings
            time_ = to;
            return;
        }
        EmitBursts(from, duration, false);
        // If the duration was shortened below the clock since the last update, this difference is
        // negative and EmitRate ignores it.
        EmitRate(duration - from);
        if (!main.looping) {
            time_ = duration;
            emitting_ = false;
            return;
        }
        left = to - duration;
        from = 0.0f;
        time_ = 0.0f;
        if (cycle + 1 >= kMaxCyclesPerUpdate) return;
        EmitBursts(0.0f, 0.0f, true);
    }
}

void ParticleSystem::EmitBursts(float from, float to, bool includeStart) {
    if (!emission.enabled) return;
    for (const ParticleBurst& b : emission.bursts) {
        const float t = std::max(0.0f, Finite(b.time, 0.0f));
        // Leaving out the lower edge makes a burst on the border of two steps fire once: with
        // steps ending at 0.5 and 1.0, a burst at 0.5 belongs to the first.
        const bool due = includeStart ? (t >= from && t <= to) : (t > from && t <= to);
        if (due) Emit(b.count);
    }
}

void ParticleSystem::EmitRate(float seconds) {
    if (!emission.enabled || !(seconds > 0.0f)) return;
    const float rate = emission.rateOverTime;
    if (!std::isfinite(rate) || !(rate > 0.0f)) return;
    // At rate 10 and 0.25 s with no carry, 2.5 are owed: 2 are emitted and 0.5 is carried, so the
    // next equal step emits 3.
    const double owed = static_cast<double>(rateCarry_) + static_cast<double>(rate) * seconds;
    const double whole = std::floor(owed);
    rateCarry_ = static_cast<float>(owed - whole);
    const int room = Cap() - particleCount();
    // Compares as double before converting, because a huge rate can exceed the range of int. Whole
    // particles that find no room are dropped, not carried over.
    Emit(whole >= static_cast<double>(room) ? room : static_cast<int>(whole));
}

void ParticleSystem::Emit(int count) {
    // Can be negative, for a negative burst count or a cap lowered below the live count; the loop
    // then does not run.
    count = std::min(count, Cap() - particleCount());
    for (int i = 0; i < count; ++i) {
        const float life = Draw(main.startLifetime);
        const float speed = Draw(main.startSpeed);
        const float size = Draw(main.startSize);
        glm::vec3 position{0.0f}, direction{0.0f, 1.0f, 0.0f};
        Place(shape, position, direction);
        // Skipped only after all draws are taken, so the random sequence advances as it would for
        // a particle that lives.
        if (!(life > 0.0f)) continue;  // born dead
        Particle p;
        p.position = position;
        p.velocity = direction * speed;
        p.size = std::max(0.0f, size);
        p.startLifetime = life;
        p.remainingLifetime = life;
        p.startColor = main.startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::MoveParticles(float dt) {
    for (Particle& p : particles_) p.remainingLifetime -= dt;
    // erase_if keeps the order of the survivors, which the oldest-first order of particles()
    // relies on.
    std::erase_if(particles_, [](const Particle& p) { return !(p.remainingLifetime > 0.0f); });
    if (particles_.empty() || dt <= 0.0f) return;

    const glm::vec3 gravity = IsFinite(main.gravity) ? main.gravity : glm::vec3(0.0f);
    const bool limited = velocityLimit.enabled && std::isfinite(velocityLimit.limit);
    const float limit = std::max(0.0f, velocityLimit.limit);
    const float dampen = std::clamp(Finite(velocityLimit.dampen, 1.0f), 0.0f, 1.0f);
    // Share of the excess speed kept over this update: (1 - dampen) per sixtieth of a second.
    const float keep = limited ? std::pow(1.0f - dampen, dt * 60.0f) : 1.0f;
    for (Particle& p : particles_) {
        p.velocity += gravity * dt;
        if (limited) {
            const float speed = glm::length(p.velocity);
            // With limit 10, dampen 0.5 and a step of 1/30 s, keep is 0.25, so a speed of 18
            // becomes 12. Scaling the vector keeps its direction, and speed is above a limit of at
            // least 0, so the division is never by zero.
            if (speed > limit) p.velocity *= (limit + (speed - limit) * keep) / speed;
        }
        p.position += p.velocity * dt;
    }
}

void ParticleSystem::Finish() {
    // Cleared before the action, so a Play that happens in response can arm the next stop action
    // without losing it here.
    stopActionDue_ = false;
    switch (main.stopAction) {
        case ParticleStopAction::Disable:
            gameObject().SetActive(false);
            break;
        case ParticleStopAction::Destroy:
            engine::Destroy(&gameObject());
            break;
        case ParticleStopAction::None:
            break;
    }
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    const std::size_t n = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), n, out.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(std::span<const Particle> in) {
    // A span taken from particles() points into the vector cleared below, so it is copied first.
    // The inner call sees the copy's storage and takes the normal path.
    if (!in.empty() && PointsInto(particles_, in.data())) {
        const std::vector<Particle> copy(in.begin(), in.end());
        SetParticles(copy);
        return;
    }
    const int cap = Cap();
    int broken = 0, surplus = 0;
    particles_.clear();
    for (const Particle& p : in) {
        if (!IsFinite(p)) {
            ++broken;
        } else if (particleCount() >= cap) {
            ++surplus;
        } else {
            particles_.push_back(p);
            particles_.back().size = std::max(0.0f, p.size);
        }
    }
    if (broken > 0)
        engine::Log::Error("particles of \"{0}\": {1} with a value that is not a finite number left out", name(), broken);
    if (surplus > 0)
        engine::Log::Error("particles of \"{0}\": {1} beyond the maximum of {2} left out", name(), surplus, cap);
}

void ParticleSystem::Collect(DrawList& list) const {
    if (particles_.empty()) return;
    // Rewriting a mesh that a draw list still holds would change what that list draws.
    if (!drawMesh_ || drawMesh_.use_count() > 1) drawMesh_ = std::make_shared<Mesh>();
    Mesh& out = *drawMesh_;
    out.Clear();

    // Mesh mode without usable vertices falls back to quads; bounds makes the same choice, so the
    // box matches what is drawn.
    const Mesh* shapeMesh =
        renderMode == ParticleRenderMode::Mesh && mesh && !mesh->vertices.empty() ? mesh.get() : nullptr;
    const std::size_t n = shapeMesh ? shapeMesh->vertices.size() : 4;
    // Colours and uv count only when there is one per vertex, which keeps the indexing by i in
    // range.
    const bool meshColors = shapeMesh && shapeMesh->colors.size() == n;
    const bool meshUv = shapeMesh && shapeMesh->uv.size() == n;
    static const glm::vec2 kQuadUv[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    static const glm::vec2 kQuadCorner[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

    for (const Particle& p : particles_) {
        if (!(p.size > 0.0f)) continue;
        const int base = static_cast<int>(out.vertices.size());
        if (shapeMesh) {
            for (std::size_t i = 0; i < n; ++i) {
                out.vertices.push_back(p.position + shapeMesh->vertices[i] * p.size);
                out.colors.push_back(meshColors ? shapeMesh->colors[i] * p.startColor : p.startColor);
                out.uv.push_back(meshUv ? shapeMesh->uv[i] : glm::vec2(0.0f));
            }
            const std::vector<int>& tris = shapeMesh->triangles;
            for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
                const int a = tris[t], b = tris[t + 1], c = tris[t + 2];
                const int last = static_cast<int>(n);
                // Once base is added, an index outside the source mesh could point at another
                // particle's vertices, so the whole triangle is left out.
                if (a < 0 || b < 0 || c < 0 || a >= last || b >= last || c >= last) continue;
                out.triangles.insert(out.triangles.end(), {base + a, base + b, base + c});
            }
        } else {
            for (int i = 0; i < 4; ++i) {
                const glm::vec2 corner = kQuadCorner[i] * p.size;
                out.vertices.push_back(p.position + glm::vec3(corner, 0.0f));
                out.colors.push_back(p.startColor);
                out.uv.push_back(kQuadUv[i]);
            }
            // base moves the indices to this particle's own corners: the third visible quad has
            // base 8 and gets 8, 9, 10 and 8, 10, 11.
            out.triangles.insert(out.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    if (out.triangles.empty()) return;
    // A mesh without uv is drawn untextured, as a MeshRenderer draws it.
    std::shared_ptr<Texture> tex = shapeMesh && !meshUv ? nullptr : texture;
    list.AddMesh(drawMesh_, transform().localToWorldMatrix(), color, std::move(tex), sortingOrder);
}

Bounds ParticleSystem::bounds() const {
    // The local box around every particle's extent, then its corners in world space.
    const Mesh* shapeMesh =
        renderMode == ParticleRenderMode::Mesh && mesh && !mesh->vertices.empty() ? mesh.get() : nullptr;
    glm::vec3 meshMin{-0.5f, -0.5f, 0.0f}, meshMax{0.5f, 0.5f, 0.0f};
    if (shapeMesh) {
        meshMin = meshMax = shapeMesh->vertices.front();
        for (const glm::vec3& v : shapeMesh->vertices) {
            meshMin = glm::min(meshMin, v);
            meshMax = glm::max(meshMax, v);
        }
    }
    bool any = false;
    glm::vec3 lo{0.0f}, hi{0.0f};
    for (const Particle& p : particles_) {
        if (!(p.size > 0.0f)) continue;
        const glm::vec3 a = p.position + meshMin * p.size, b = p.position + meshMax * p.size;
        // The first visible particle sets the box outright; growing it from the zero vectors would
        // always pull in the local origin.
        lo = any ? glm::min(lo, a) : a;
        hi = any ? glm::max(hi, b) : b;
        any = true;
    }
    if (!any) return Renderer::bounds();
    const glm::mat4 m = transform().localToWorldMatrix();
    Bounds out(glm::vec3(m * glm::vec4(lo, 1.0f)), glm::vec3(0.0f));
    for (int k = 0; k < 8; ++k) {
        // The three bits of k pick the side on each axis: k = 5 gives hi.x, lo.y, hi.z. Rotation
        // can make any corner the outermost, so all eight are transformed.
        const glm::vec3 corner{(k & 1) ? hi.x : lo.x, (k & 2) ? hi.y : lo.y, (k & 4) ? hi.z : lo.z};
        out.Encapsulate(glm::vec3(m * glm::vec4(corner, 1.0f)));
    }
    return out;
}

}  // namespace render
