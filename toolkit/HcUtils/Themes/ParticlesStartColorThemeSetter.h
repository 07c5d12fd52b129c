#pragma once
// Shows the theme's start colour on a particle system: new particles and the live ones. A
// theme index beyond the colours takes the nearest one (so 9 with three colours is the third).
#include "platform/engine/Scene/Ref.h"
#include "platform/render/Particles/ParticleSystem.h"
#include "toolkit/HcUtils/Themes/ThemeSetter.h"

namespace HcUtils {

class ParticlesStartColorThemeSetter : public ThemeSetter {
public:
    engine::Ref<render::Renderer> renderer;            // always the renderer on this object
    engine::Ref<render::ParticleSystem> particles;     // on the renderer's object
    std::vector<render::Color> colors;                 // by theme index

    void Init() override;
    // Stops without a renderer or colours; otherwise the main start colour becomes colour
    // clamp(ind), and every live particle's start colour that colour in 8-bit channels (each
    // clamped to 0..1, times 255, halves to even).
    void SetTheme(int ind) override;

    BOOST_DESCRIBE_CLASS(ParticlesStartColorThemeSetter, (ThemeSetter), (renderer, particles, colors), (), ())
};

}  // namespace HcUtils
