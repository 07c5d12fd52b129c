#pragma once
// The scene-wide look that is not tied to one camera: whether fog is on and its colour and
// density, and the skybox material. Plain state that scene components (theme setters, the
// per-camera fog switch) read and write; one set for the whole run, back to the defaults on
// Reset (fog off, grey fog, no skybox). Main thread only.
//   render::RenderSettings::SetFogColor(render::Color(0.8f, 0.9f, 1.0f));
#include "platform/render/Environment/Material.h"

#include <optional>

namespace render {

class RenderSettings {
public:
    static bool fog();
    static void SetFog(bool on);
    static Color fogColor();
    static void SetFogColor(const Color& color);
    // Exponential density, 0 or more (negative or NaN is taken as 0).
    static float fogDensity();
    static void SetFogDensity(float density);

    // Null when the scene has no skybox.
    static const Material* skybox();
    static void SetSkybox(const Material& material);
    static void ClearSkybox();

    static void Reset();
};

}  // namespace render
