/*
 * Recolours a particle system in two places: the main start colour, for particles still to come,
 * and a copy of the live particles that is changed and written back. Init finds the system through
 * the renderer, then lets the base Init apply the active theme.
 */
#include "toolkit/HcUtils/Themes/ParticlesStartColorThemeSetter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace HcUtils {
namespace {

// 0.5 gives 127.5, which rounds to the even 128 and returns 128 / 255, about 0.502.
float ToByteChannel(float v) {
    if (!(v > 0.0f)) return 0.0f;  // also NaN
    if (v > 1.0f) v = 1.0f;
    return static_cast<float>(std::nearbyint(v * 255.0f)) / 255.0f;  // default rounding: halves to even
}

}  // namespace

void ParticlesStartColorThemeSetter::Init() {
    renderer = GetComponent<render::Renderer>();
    if (render::Renderer* r = renderer.get()) particles = r->gameObject().GetComponent<render::ParticleSystem>();
    ThemeSetter::Init();
}

void ParticlesStartColorThemeSetter::SetTheme(int ind) {
    if (!renderer || colors.empty()) return;
    render::ParticleSystem* ps = particles.get();
    if (!ps) {
        engine::Log::Error("particle theme setter on {0} has no particle system", name());
        return;
    }
    const int last = static_cast<int>(colors.size()) - 1;
    const render::Color color = colors[static_cast<std::size_t>(std::clamp(ind, 0, last))];
    ps->main.startColor = color;
    const render::Color bytes{ToByteChannel(color.r), ToByteChannel(color.g), ToByteChannel(color.b),
                              ToByteChannel(color.a)};
    std::vector<render::Particle> live(static_cast<std::size_t>(ps->particleCount()));
    const int n = ps->GetParticles(live);
    // Cuts the buffer to the number actually filled, so that no blank particles are written back;
    // a negative count becomes 0.
    live.resize(static_cast<std::size_t>(std::max(n, 0)));
    for (auto& p : live) p.startColor = bytes;
    ps->SetParticles(live);
}

}  // namespace HcUtils
