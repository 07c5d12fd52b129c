/*
 * Holds the fog and skybox settings in one state, created on first use, that the static accessors
 * share.
 */
#include "platform/render/Environment/RenderSettings.h"

namespace render {
namespace {

struct State {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;
    std::optional<Material> skybox;
};
State& S() {
    static State s;
    return s;
}

}  // namespace

bool RenderSettings::fog() { return S().fog; }
void RenderSettings::SetFog(bool on) { S().fog = on; }
Color RenderSettings::fogColor() { return S().fogColor; }
void RenderSettings::SetFogColor(const Color& color) { S().fogColor = color; }
float RenderSettings::fogDensity() { return S().fogDensity; }
void RenderSettings::SetFogDensity(float density) { S().fogDensity = density > 0.0f ? density : 0.0f; }

// Points into the shared state, not at a copy, so the pointer must not be used after ClearSkybox
// or Reset.
const Material* RenderSettings::skybox() { return S().skybox ? &*S().skybox : nullptr; }
void RenderSettings::SetSkybox(const Material& material) { S().skybox = material; }
void RenderSettings::ClearSkybox() { S().skybox.reset(); }

// Assigning a fresh State restores the defaults written beside its fields, so a field added there
// is reset too.
void RenderSettings::Reset() { S() = State{}; }

}  // namespace render
