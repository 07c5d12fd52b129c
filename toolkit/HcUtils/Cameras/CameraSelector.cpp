/*
 * Picks a target transform on request and closes the gap to it a little each frame.
 * SetActiveCamera and StartCinematic write `targetTransform`, and Follow reads it on every Update,
 * so a switch in mid-glide carries on from the rig's present pose. The cinematic flag outlasts a
 * later SetActiveCamera: the target changes but the faster rates stay.
 */
#include "toolkit/HcUtils/Cameras/CameraSelector.h"

#include "platform/base/Log.h"
#include "platform/engine/Time/Time.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace HcUtils {
namespace {

float Clamp01(float t) {
    if (!(t > 0.0f)) return 0.0f;  // also NaN
    return std::min(t, 1.0f);
}

// The engine's normalised quaternion interpolation: the shorter way, linear, normalised.
glm::quat Nlerp(const glm::quat& a, glm::quat b, float t) {
    // q and -q are the same rotation; without the flip the blend would turn the long way round.
    if (glm::dot(a, b) < 0.0f) b = -b;
    const glm::quat q = a * (1.0f - t) + b * t;
    const float len = glm::length(q);
    return len > 0.0f ? q / len : a;
}

}  // namespace

void CameraSelector::StartCinematic() {
    cinematic = true;
    targetTransform = cinematicTransform;
}

void CameraSelector::SetActiveCamera(int index) {
    // The longer list sets the limit: with 3 cameras and 5 transforms, index 4 logs nothing, turns
    // every camera off and aims at transforms[4].
    const std::size_t count = std::max(cameras.size(), transforms.size());
    if (count > 0 && (index < 0 || static_cast<std::size_t>(index) >= count))
        engine::Log::Error("CameraSelector on {0}: camera {1} is outside its {2} cameras", name(), index, cameras.size());
    for (std::size_t i = 0; i < cameras.size(); ++i)
        if (engine::SceneObject* c = cameras[i].get()) c->SetActive(index >= 0 && i == static_cast<std::size_t>(index));
    for (std::size_t i = 0; i < transforms.size(); ++i)
        if (engine::Transform* t = transforms[i].get())
            t->gameObject().SetActive(index >= 0 && i == static_cast<std::size_t>(index));
    if (index >= 0 && static_cast<std::size_t>(index) < transforms.size() && transforms[static_cast<std::size_t>(index)])
        targetTransform = transforms[static_cast<std::size_t>(index)];
}

void CameraSelector::Update() { Follow(engine::Time::deltaTime()); }

void CameraSelector::Follow(float dt) {
    engine::Transform* target = targetTransform.get();
    engine::Transform* rig = cameraParent.get();
    if (!target || !rig) return;
    // A dt of 0.02 covers 0.1 of the gap; a dt of 0.25 gives 1.25, clamped to 1, so a slow frame
    // lands on the target instead of overshooting.
    const float move = Clamp01(dt * (cinematic ? 15.0f : 5.0f));
    const float turn = Clamp01(dt * (cinematic ? 10.0f : 2.0f));
    const glm::vec3 from = rig->position();
    rig->SetPosition(from + (target->position() - from) * move);
    rig->SetRotation(Nlerp(rig->rotation(), target->rotation(), turn));
}

}  // namespace HcUtils
