/*
 * Brackets one camera's drawing with a pair of render hooks that save, clear and restore the
 * global fog setting. The hooks live only while the component is enabled.
 */
#include "toolkit/HcUtils/Cameras/FogDisabler.h"

#include "platform/render/Camera.h"
#include "platform/render/Environment/RenderSettings.h"
#include "platform/render/RenderSystem.h"

namespace HcUtils {

void FogDisabler::OnEnable() {
    engine::Ref<FogDisabler> self(this);
    // The hook is raised for other cameras too, hence the comparison with this object.
    before_ = render::RenderSystem::beforeCamera().Add(self, [this](render::Camera& c) {
        if (&c.gameObject() == &gameObject()) OnPreRender();
    });
    after_ = render::RenderSystem::afterCamera().Add(self, [this](render::Camera& c) {
        if (&c.gameObject() == &gameObject()) OnPostRender();
    });
}

void FogDisabler::OnDisable() {
    render::RenderSystem::beforeCamera().Remove(before_);
    render::RenderSystem::afterCamera().Remove(after_);
    before_ = after_ = {};
    // With the hooks gone, no later call would restore the fog if disabling happens between the
    // two.
    if (inRender_) OnPostRender();
}

void FogDisabler::OnPreRender() {
    previousFogState = render::RenderSettings::fog();
    render::RenderSettings::SetFog(false);
    inRender_ = true;
}

void FogDisabler::OnPostRender() {
    render::RenderSettings::SetFog(previousFogState);
    inRender_ = false;
}

}  // namespace HcUtils
