/*
 * Keeps the shared list of live viewpoints, chooses among them and computes their poses. Enabling
 * stamps a camera with a rising number, and Best compares priority first and that stamp second.
 */
#include "platform/render/Rig/VirtualCamera.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

struct LiveList {
    std::vector<engine::Ref<VirtualCamera>> cameras;
    std::uint64_t nextStamp = 0;
};
LiveList& Live() {
    static LiveList list;
    return list;
}

float Clamp01(float t) {
    if (!(t > 0.0f)) return 0.0f;  // also NaN
    return t < 1.0f ? t : 1.0f;
}

}  // namespace

CameraPose CameraPose::Lerp(const CameraPose& from, const CameraPose& to, float t) {
    t = Clamp01(t);
    CameraPose p;
    p.position = from.position + (to.position - from.position) * t;
    // Normalized again so that rounding does not leave a rotation of other than unit length.
    p.rotation = glm::normalize(glm::slerp(from.rotation, to.rotation, t));
    p.fieldOfView = from.fieldOfView + (to.fieldOfView - from.fieldOfView) * t;
    p.orthographicSize = from.orthographicSize + (to.orthographicSize - from.orthographicSize) * t;
    return p;
}

CameraPose VirtualCamera::UpdatePose() {
    // The offset is in world axes and does not turn with the target. The move comes first because
    // the pose is read from this object's transform.
    if (engine::Transform* target = follow.get()) transform().SetPosition(target->position() + followOffset);
    CameraPose p;
    p.position = transform().position();
    p.rotation = transform().rotation();
    p.fieldOfView = fieldOfView;
    p.orthographicSize = orthographicSize;
    return p;
}

void VirtualCamera::OnEnable() {
    auto& list = Live();
    // Counts from 1, so 0 means never enabled.
    enabledStamp_ = ++list.nextStamp;
    // Removes this camera's old entry, so re-enabling moves it to the end, and sweeps out
    // references to destroyed ones.
    std::erase_if(list.cameras, [this](const engine::Ref<VirtualCamera>& c) { return !c || c.get() == this; });
    list.cameras.emplace_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase_if(Live().cameras, [this](const engine::Ref<VirtualCamera>& c) { return !c || c.get() == this; });
}

std::vector<VirtualCamera*> VirtualCamera::allLive() {
    std::vector<VirtualCamera*> out;
    for (const auto& c : Live().cameras)
        if (VirtualCamera* v = c.get(); v && v->isActiveAndEnabled()) out.push_back(v);
    return out;
}

VirtualCamera* VirtualCamera::Best() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : allLive()) {
        // With priorities 10, 10 and stamps 1, 3 the second wins.
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->enabledStamp_ > best->enabledStamp_))
            best = v;
    }
    return best;
}

}  // namespace render
