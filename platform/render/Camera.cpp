/*
 * Tracks enabled cameras in one shared list and turns a camera's settings into the values used for
 * a view. OnEnable adds a camera, and both OnDisable and the destructor remove it, so the list
 * holds no pointer to a destroyed camera.
 */
#include "platform/render/Camera.h"

#include "platform/engine/Scene/Application.h"

#include <algorithm>

namespace render {

namespace {
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}
void Unregister(Camera* c) { std::erase(Registry(), c); }
}  // namespace

Camera::~Camera() { Unregister(this); }

void Camera::OnEnable() {
    // The check keeps a camera from being listed twice.
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
}

void Camera::OnDisable() { Unregister(this); }

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Registry()) {
        if (c->isActiveAndEnabled()) out.push_back(c);
    }
    // Cameras of equal depth stay in the order they were enabled, so main() returns the earliest
    // enabled one at the lowest depth.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::main() {
    auto all = allCameras();
    return all.empty() ? nullptr : all.front();
}

PixelRect Camera::pixelRect() const {
    float w = static_cast<float>(engine::Application::screenWidth());
    float h = static_cast<float>(engine::Application::screenHeight());
    // The rect holds fractions of the screen: x = 0.5 on a width of 1920 gives 960.
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

CameraView Camera::View() const {
    CameraView v;
    v.orthographic = orthographic;
    v.orthographicSize = orthographicSize;
    v.fieldOfView = fieldOfView;
    v.nearClipPlane = nearClipPlane;
    v.farClipPlane = farClipPlane;
    v.position = transform().position();
    v.rotation = transform().rotation();
    v.viewport = pixelRect();
    v.cullingMask = cullingMask;
    return v;
}

}  // namespace render
