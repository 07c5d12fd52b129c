/*
 * Collects child virtual cameras in Awake, then looks for the brain in Start, which needs that
 * list already filled. Both ActivateCamera forms only toggle the cameras' objects and leave the
 * gliding to the brain. DisablePursuit stops the following altogether.
 */
#include "toolkit/HcUtils/Cameras/CameraSwitch.h"

#include "platform/base/Log.h"
#include "platform/render/Camera.h"

namespace HcUtils {

void CameraSwitch::Awake() {
    ComponentHasInstance<CameraSwitch>::Awake();
    cameras.clear();
    for (render::VirtualCamera* v : gameObject().GetComponentsInChildren<render::VirtualCamera>(true))
        cameras.emplace_back(v);
}

void CameraSwitch::Start() {
    render::VirtualCamera* first = cameras.empty() ? nullptr : cameras.front().get();
    if (!first) {
        engine::Log::Error("CameraSwitch on {0} has no virtual camera below it", name());
    } else {
        brain = first->gameObject().GetComponentInParent<render::CameraBrain>();
    }
    // Reached both when there is no first camera and when nothing above it carries a brain.
    if (!brain) {
        if (render::Camera* main = render::Camera::main()) brain = main->GetComponent<render::CameraBrain>();
    }
    if (!brain) engine::Log::Error("CameraSwitch on {0} found no camera brain", name());
}

// Children sharing the name all become active; a name that matches none turns them all off.
void CameraSwitch::ActivateCamera(const std::string& name) {
    for (auto& c : cameras)
        if (render::VirtualCamera* v = c.get()) v->gameObject().SetActive(v->gameObject().name() == name);
}

void CameraSwitch::ActivateCamera(int index) {
    for (std::size_t i = 0; i < cameras.size(); ++i)
        if (render::VirtualCamera* v = cameras[i].get()) v->gameObject().SetActive(index >= 0 && i == static_cast<std::size_t>(index));
}

void CameraSwitch::DisablePursuit() {
    for (auto& c : cameras)
        if (render::VirtualCamera* v = c.get()) v->follow.reset();
    // The brain is null before Start or when none was found; the follow targets are cleared even
    // then.
    if (render::CameraBrain* b = brain.get()) b->SetEnabled(false);
}

}  // namespace HcUtils
