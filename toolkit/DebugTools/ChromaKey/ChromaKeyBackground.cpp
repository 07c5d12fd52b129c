/*
 * Hooks the render system's events before and after each camera: the first saves the camera's
 * clear settings and sets green, the second puts them back. Between the two, the settings wait in
 * one process-wide map keyed by camera address.
 */
#include "toolkit/DebugTools/ChromaKey/ChromaKeyBackground.h"

#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"

#include <map>

namespace KestruneTools::DebugTools::ChromaKey {
namespace {

struct Saved {
    render::CameraClearFlags flags;
    render::Color color;
};
std::map<const render::Camera*, Saved>& SavedSettings() {
    static std::map<const render::Camera*, Saved> saved;
    return saved;
}

}  // namespace

void ChromaKeyBackground::OnEnable() {
    // Guards against hooking twice, which would overwrite the handles needed to unhook.
    if (hooked_) return;
    hooked_ = true;
    const engine::Ref<engine::Component> self(this);
    before_ = render::RenderSystem::beforeCamera().Add(self, [](render::Camera& cam) {
        SavedSettings()[&cam] = {cam.clearFlags, cam.backgroundColor};
        cam.clearFlags = render::CameraClearFlags::SolidColor;
        cam.backgroundColor = kGreen();
    });
    after_ = render::RenderSystem::afterCamera().Add(self, [](render::Camera& cam) {
        const auto it = SavedSettings().find(&cam);
        // A camera without a saved entry was not changed by the first hook, so it is left alone.
        if (it == SavedSettings().end()) return;
        cam.clearFlags = it->second.flags;
        cam.backgroundColor = it->second.color;
        // Erased so that the next frame saves the camera's settings afresh.
        SavedSettings().erase(it);
    });
}

void ChromaKeyBackground::OnDisable() {
    if (!hooked_) return;
    hooked_ = false;
    render::RenderSystem::beforeCamera().Remove(before_);
    render::RenderSystem::afterCamera().Remove(after_);
}

}  // namespace KestruneTools::DebugTools::ChromaKey
