#include "platform/render/RenderSystem.h"

#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/DebugLines.h"
#include "platform/render/Renderer.h"

namespace render {

RenderSystem::RenderSystem(engine::Engine& engine, RenderTarget& target) : engine_(engine), target_(target) {
    RenderTarget* t = &target_;
    engine::Application::SetScreenProvider([t] {
        engine::ScreenInfo info;
        info.width = t->width();
        info.height = t->height();
        info.safeArea = {0.0f, 0.0f, static_cast<float>(info.width), static_cast<float>(info.height)};
        return info;
    });
    hook_ = engine_.render.Add([this] { RenderFrame(); });
}

RenderSystem::~RenderSystem() {
    engine_.render.Remove(hook_);
    // Keep answering the last size without reaching into the target.
    engine::ScreenInfo last = engine::Application::screen();
    engine::Application::SetScreenProvider([last] { return last; });
}

engine::Event<FrameDrawer&>& RenderSystem::overlays() {
    static engine::Event<FrameDrawer&> painters;
    return painters;
}

engine::Event<Camera&>& RenderSystem::beforeCamera() {
    static engine::Event<Camera&> handlers;
    return handlers;
}

engine::Event<Camera&>& RenderSystem::afterCamera() {
    static engine::Event<Camera&> handlers;
    return handlers;
}

void RenderSystem::RenderFrame() {
    list_.Clear();
    for (Renderer* r : Renderer::allRenderers()) {
        const std::size_t first = list_.size();
        r->Collect(list_);
        list_.AssignLayer(first, r->gameObject().layer());
    }
    DebugLines::Collect(list_);

    target_.Clear(Color::Black());
    for (Camera* cam : Camera::allCameras()) {
        beforeCamera().Invoke(*cam);
        CameraView view = cam->View();
        if (cam->clearFlags == CameraClearFlags::SolidColor) target_.drawer().ClearViewport(view, cam->backgroundColor);
        target_.drawer().Draw(list_, view);
        afterCamera().Invoke(*cam);
    }
    overlays().Invoke(target_.drawer());
    target_.Present();
    DebugLines::Expire(engine::Time::unscaledTimeAsDouble());
    ++framesRendered_;
}

}  // namespace render
