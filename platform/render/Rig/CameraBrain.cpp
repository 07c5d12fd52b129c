/*
 * Picks the best virtual camera each frame and writes its pose to this object and its lens to the
 * Camera beside it. A change of choice stores the current pose as the start of a glide, and later
 * frames blend from there to the target's fresh pose until the time is up.
 */
#include "platform/render/Rig/CameraBrain.h"

#include "platform/engine/Time/Time.h"
#include "platform/render/Camera.h"

#include <cmath>

namespace render {
namespace {

// Smooth start and end: 3t^2 - 2t^3.
float EaseInOut(float t) {
    // Written as a negation so that NaN also gives 0.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // At t = 0.25 this is 0.0625 * 2.5 = 0.15625, a slow start.
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

void CameraBrain::OnEnable() {
    // A brain switched back on takes up the current viewpoint without a glide from wherever
    // the camera was left.
    active_.reset();
    hadActive_ = false;
    blending_ = false;
}

void CameraBrain::LateUpdate() {
    ManualUpdate(ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime());
}

CameraPose CameraBrain::CurrentPose(const Camera* camera) const {
    CameraPose p;
    p.position = transform().position();
    p.rotation = transform().rotation();
    if (camera) {
        p.fieldOfView = camera->fieldOfView;
        p.orthographicSize = camera->orthographicSize;
    }
    return p;
}

void CameraBrain::Apply(const CameraPose& pose, Camera* camera) {
    transform().SetPosition(pose.position);
    transform().SetRotation(pose.rotation);
    if (camera) {
        camera->fieldOfView = pose.fieldOfView;
        camera->orthographicSize = pose.orthographicSize;
    }
}

void CameraBrain::ManualUpdate(float deltaTime) {
    Camera* camera = GetComponent<Camera>();
    VirtualCamera* best = VirtualCamera::Best();
    if (!best) {
        // active_ is kept, so if the same viewpoint returns it is no change and the camera cuts to
        // it.
        blending_ = false;
        return;
    }
    if (best != active_.get()) {
        const bool glide = hadActive_ && blendTime > 0.0f;
        blendFrom_ = CurrentPose(camera);
        blending_ = glide;
        blendElapsed_ = 0.0f;
        active_ = best;
        hadActive_ = true;
    } else if (blending_ && std::isfinite(deltaTime) && deltaTime > 0.0f) {
        // The frame of the change adds no time, so a glide begins exactly at the old pose.
        blendElapsed_ += deltaTime;
    }
    const CameraPose target = best->UpdatePose();
    if (!blending_) {
        Apply(target, camera);
        return;
    }
    // With blendTime 0.5 and 0.125 seconds elapsed, t is 0.25.
    const float t = blendElapsed_ / blendTime;
    if (t >= 1.0f) {
        blending_ = false;
        Apply(target, camera);
        return;
    }
    Apply(CameraPose::Lerp(blendFrom_, target, EaseInOut(t)), camera);
}

}  // namespace render
