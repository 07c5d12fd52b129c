#pragma once
// A particle emitter and the renderer of its particles:
//   auto& ps = obj.AddComponent<ParticleSystem>();
//   ps.main.looping = false;  ps.emission.bursts = {{0.0f, 15}};  ps.Play();
//
// Playback. Play starts a cycle of `main.duration` seconds at time 0; the particles it emits
// appear in the system's next update (so settings made right after Play still apply). A looping system starts a new cycle each time one ends
// until Stop; a non-looping one stops emitting at the end of its cycle and plays on while its
// particles live. With `main.playOnAwake` the system restarts from nothing each time the
// component becomes enabled (its object activated), so a pooled effect plays from activation.
//
// One update (the component's Update, on game time or with `main.useUnscaledTime` on real
// time) does, in order: the bursts whose time the cycle's clock reaches in this step and the
// rate's share of the step are emitted (never beyond `main.maxParticles` live particles);
// every particle ages by the step and those out of lifetime are removed; the survivors
// accelerate by gravity, are held to the velocity limit and move. The system has finished once
// its emission is over and its last particle has died; in that update its `main.stopAction`
// runs once: Disable deactivates its object, Destroy destroys it.
//
// Randomness. Every start value is drawn from engine::Random in a fixed order per particle, so
// a seeded run under a fixed time step gives the same particles every time.
//
// Particles live in the object's local space: they move with the object, and they are drawn
// in its local x/y plane (quads facing a camera that looks along the object's z axis), tinted
// by `color`. All particles go to the draw list as one mesh; its buffers are reused from frame
// to frame, so a steady system allocates nothing.
#include "platform/render/Particles/Particle.h"
#include "platform/render/Particles/ParticleModules.h"
#include "platform/render/Renderer.h"

#include <memory>
#include <span>
#include <vector>

namespace render {

class ParticleSystem : public Renderer {
public:
    // Settings (read when used, so they may change while the system plays)
    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    ParticleVelocityLimitModule velocityLimit;

    // Looks (the material: texture and tint)
    ParticleRenderMode renderMode = ParticleRenderMode::Sprite;
    std::shared_ptr<Texture> texture;  // on quads, and on meshes that have uv
    std::shared_ptr<Mesh> mesh;        // Mesh mode; shared, never changed by the system
    Color color = Color::White();      // multiplies each particle's start colour

    // Starts a cycle from time 0; does nothing while a cycle is still emitting. Particles
    // still alive from an earlier cycle live on.
    void Play();
    // Ends the emission; the stop action follows once the last particle is gone.
    void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    // Removes every live particle; playback goes on.
    void Clear();

    // From Play until the system finishes or is stopped.
    bool isPlaying() const { return playing_; }
    // While its cycle still emits.
    bool isEmitting() const { return emitting_; }
    // While emitting or while any particle lives.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    // Seconds into the current cycle.
    float time() const { return time_; }

    // Live particles, oldest first (a particle keeps its place while older ones live on).
    int particleCount() const { return static_cast<int>(particles_.size()); }
    std::span<const Particle> particles() const { return particles_; }
    // Copies the first live particles into `out`; returns how many (at most out.size()).
    int GetParticles(std::span<Particle> out) const;
    // Replaces the live particles by `in`, in order, keeping at most `main.maxParticles`. A
    // particle with a NaN or infinite value is left out, and so is the surplus beyond the
    // cap (both logged as errors); negative sizes read as 0.
    void SetParticles(std::span<const Particle> in);

    void Collect(DrawList& list) const override;
    // Around the particles' quads (or meshes); empty at the object's position without any.
    Bounds bounds() const override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    // One update of `dt` seconds (see the header comment).
    void Advance(float dt);
    void EmitForStep(float dt);
    // Bursts with from < time <= to (every burst at or before `to` when includeStart).
    void EmitBursts(float from, float to, bool includeStart);
    void EmitRate(float seconds);
    void Emit(int count);
    void MoveParticles(float dt);
    void Finish();
    int Cap() const;
    float Duration() const;

    std::vector<Particle> particles_;
    float time_ = 0.0f;
    float rateCarry_ = 0.0f;      // fraction of a particle owed by the rate
    bool playing_ = false;
    bool emitting_ = false;
    bool startPending_ = false;   // the cycle's start bursts are due in the next update
    bool stopActionDue_ = false;  // played since the last stop action
    // The frame's combined mesh; replaced when a draw list still holds last frame's.
    mutable std::shared_ptr<Mesh> drawMesh_;

    BOOST_DESCRIBE_CLASS(ParticleSystem, (Renderer),
                         (main, emission, shape, velocityLimit, renderMode, texture, mesh, color), (), ())
};

}  // namespace render
