#pragma once
// One live particle of a ParticleSystem, as ParticleSystem::GetParticles hands it out and
// SetParticles takes it back. Positions and velocities are in the system's local space (the
// particles move with the system's object); size is the edge of the particle's quad (or the
// scale of its mesh) in local units, and a size of 0 hides a particle that is still alive.
#include "platform/render/Color.h"

#include <glm/vec3.hpp>

namespace render {

struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};  // local units per second
    float size = 1.0f;
    float startLifetime = 1.0f;      // seconds it was given when born
    float remainingLifetime = 1.0f;  // seconds left; at 0 or less it dies in the next update
    Color startColor = Color::White();
};

}  // namespace render
