#pragma once
// The settings records of a ParticleSystem, plain structs so that every knob and its default
// stands in one place and templates write them by field name:
//   ParticleRange                a value drawn uniformly from [min, max] for each new particle
//   ParticleBurst                `count` particles at once when the cycle's clock reaches `time`
//   ParticleMainModule           cycle, start values, gravity, cap, play-on-enable, stop action
//   ParticleEmissionModule       rate over time and bursts
//   ParticleShapeModule          where particles are born and which way they start moving
//   ParticleVelocityLimitModule  a speed limit that slows faster particles down
// Values that make no sense (NaN, negative sizes or counts) are read as the nearest sensible
// value when the system uses them; the fields themselves are left as written.
#include "platform/render/Color.h"

#include <glm/vec3.hpp>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <vector>

namespace render {

// What a system does with its own object once it has finished: its emission is over (the
// cycle ran out or Stop was called) and its last particle has died.
enum class ParticleStopAction { None, Disable, Destroy };
BOOST_DESCRIBE_ENUM(ParticleStopAction, None, Disable, Destroy)

// Circle: in the local x/y plane, any direction in that plane, born within `radius` of the
// centre and moving outwards. Sphere: the same in three dimensions. Cone: born on the segment
// of half-width `radius` along local x, moving within `angle` degrees of local +y (aim it by
// rotating the object).
enum class ParticleShapeType { Circle, Sphere, Cone };
BOOST_DESCRIBE_ENUM(ParticleShapeType, Circle, Sphere, Cone)

// Sprite: a quad in the local x/y plane, textured by the system's texture. Mesh: the system's
// mesh, scaled by the particle's size (a system without a mesh draws quads).
enum class ParticleRenderMode { Sprite, Mesh };
BOOST_DESCRIBE_ENUM(ParticleRenderMode, Sprite, Mesh)

// How Stop treats the particles already alive: they live out their lifetimes, or are cleared.
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleRange {
    float min = 1.0f;
    float max = 1.0f;
};
BOOST_DESCRIBE_STRUCT(ParticleRange, (), (min, max))

struct ParticleBurst {
    float time = 0.0f;  // seconds into the cycle; a burst past the duration never fires
    int count = 30;
};
BOOST_DESCRIBE_STRUCT(ParticleBurst, (), (time, count))

struct ParticleMainModule {
    float duration = 5.0f;  // seconds of one emission cycle (at least 0.01)
    bool looping = true;    // a new cycle follows each one until Stop
    ParticleRange startLifetime{5.0f, 5.0f};  // seconds
    ParticleRange startSpeed{5.0f, 5.0f};     // local units per second
    ParticleRange startSize{1.0f, 1.0f};      // local units
    Color startColor = Color::White();
    glm::vec3 gravity{0.0f};  // acceleration of every particle, local units per second squared
    int maxParticles = 1000;  // live particles at most (at most 100000); emission beyond is dropped
    bool playOnAwake = true;  // plays from the start each time the component becomes enabled
    bool useUnscaledTime = false;  // runs on real time, untouched by the time scale
    ParticleStopAction stopAction = ParticleStopAction::None;
};
BOOST_DESCRIBE_STRUCT(ParticleMainModule, (),
                      (duration, looping, startLifetime, startSpeed, startSize, startColor, gravity, maxParticles,
                       playOnAwake, useUnscaledTime, stopAction))

struct ParticleEmissionModule {
    bool enabled = true;        // off: neither the rate nor the bursts emit
    float rateOverTime = 10.0f;  // particles per second of the cycle
    std::vector<ParticleBurst> bursts;
};
BOOST_DESCRIBE_STRUCT(ParticleEmissionModule, (), (enabled, rateOverTime, bursts))

struct ParticleShapeModule {
    ParticleShapeType shape = ParticleShapeType::Cone;
    float radius = 1.0f;  // local units
    float angle = 25.0f;  // degrees either side of +y (Cone only)
};
BOOST_DESCRIBE_STRUCT(ParticleShapeModule, (), (shape, radius, angle))

// While enabled, a particle faster than `limit` loses the fraction `dampen` of its excess
// speed every 1/60 s (applied in proportion to each update's time): dampen 1 holds every
// particle at the limit, smaller values let fast particles slow down gradually.
struct ParticleVelocityLimitModule {
    bool enabled = false;
    float limit = 1.0f;  // local units per second
    float dampen = 1.0f;  // 0..1
};
BOOST_DESCRIBE_STRUCT(ParticleVelocityLimitModule, (), (enabled, limit, dampen))

}  // namespace render
