/*
 * Zooms and pans the dot-to-dot view by tweening the camera's orthographic size and the object's
 * position. ZoomIn, ZoomOut and MoveTo share zoomTween: each stops the running tween, reads where
 * the view stands now and goes on from there, so a change of direction does not jump. All three do
 * nothing while canBeZoom is off. MoveTo also records how far it has panned in offset_, which the
 * drag arithmetic elsewhere takes into account.
 */
#include "game/Sewing/StarChain/StarChainCamera.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/tween/TargetTweens.h"
#include "platform/tween/TweenManager.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace Sewing {

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

void StarChainCamera::Awake() {
    instance_ = engine::Ref<StarChainCamera>(this);
    camera = engine::Ref<render::Camera>(GetComponent<render::Camera>());
    if (render::Camera* c = camera.get()) {
        c->orthographicSize = startOrthoSize;
    } else {
        engine::Log::Error("StarChainCamera {0} has no camera on its object: the view cannot zoom", gameObject().name());
    }
}

// Dropping the handler also releases whatever it has captured.
void StarChainCamera::OnDestroy() {
    StopMovement();
    onZoomOut = nullptr;
}

// Without a camera the view counts as not zoomed, so ZoomIn still takes its full time and ZoomOut
// none.
float StarChainCamera::Size() const {
    const render::Camera* c = camera.get();
    return c ? c->orthographicSize : startOrthoSize;
}

glm::vec3 StarChainCamera::Position() const { return transform().position(); }

// A negative, infinite or NaN result becomes zero seconds, so the tween never gets a bad duration.
float StarChainCamera::ZoomSeconds(float share) const {
    const float seconds = share * zoomDelay;
    return std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
}

void StarChainCamera::StopMovement() {
    if (zoomTween) zoomTween->Kill();
    zoomTween.reset();
}

void StarChainCamera::ZoomIn(const glm::vec3& position) {
    if (!canBeZoom) return;
    StopMovement();
    const float fromSize = Size();
    const float toSize = startOrthoSize - Zoom();
    const glm::vec3 from = Position();
    // The camera keeps its own z; only x and y of the target are used.
    const glm::vec3 to{position.x, position.y, from.z};
    isZooming_ = true;
    const float z = Zoom();
    // The time is for the part of the zoom still to go. With a start size of 5, a zoom of 2 and a
    // present size of 4, half of it is left and takes half of zoomDelay. A view already fully
    // zoomed gets zero seconds, however far away the position is.
    const float seconds = z > 0.0f ? ZoomSeconds(1.0f - (startOrthoSize - fromSize) / z) : 0.0f;
    // The callbacks hold a Ref and test it, since they may run after this component is gone.
    engine::Ref<StarChainCamera> self(this);
    auto t = tween::TweenManager::Instance().Value(0.0f, 1.0f, seconds, [self, fromSize, toSize, from, to](float v) {
        StarChainCamera* cam = self.get();
        if (!cam) return;
        const float k = std::clamp(v, 0.0f, 1.0f);
        if (render::Camera* c = cam->camera.get()) c->orthographicSize = Lerp(fromSize, toSize, k);
        cam->transform().SetPosition(glm::mix(from, to, k));
    });
    t->OnComplete([self] {
        if (StarChainCamera* cam = self.get()) {
            // Set only on arrival, whereas ZoomOut clears it at its start, so a view on its way
            // out does not count as zoomed.
            cam->isZoomed_ = true;
            cam->isZooming_ = false;
        }
    });
    tween::TargetTweens::Bind(*t, *this);
    zoomTween = t;
}

void StarChainCamera::ZoomOut(bool speedUp) {
    if (!canBeZoom) return;
    isZoomed_ = false;
    StopMovement();
    const float fromSize = Size();
    const float toSize = startOrthoSize;
    const glm::vec3 from = Position();
    const glm::vec3 to{0.0f, 0.0f, from.z};
    isZooming_ = true;
    const float z = Zoom();
    // The share already zoomed, the reverse of ZoomIn: size 4 of 5 with a zoom of 2 gives half of
    // zoomDelay, and speedUp makes that a quarter.
    float seconds = z > 0.0f ? ZoomSeconds((startOrthoSize - fromSize) / z) : 0.0f;
    if (speedUp) seconds *= 0.5f;
    engine::Ref<StarChainCamera> self(this);
    auto t = tween::TweenManager::Instance().Value(0.0f, 1.0f, seconds, [self, fromSize, toSize, from, to](float v) {
        StarChainCamera* cam = self.get();
        if (!cam) return;
        const float k = std::clamp(v, 0.0f, 1.0f);
        if (render::Camera* c = cam->camera.get()) c->orthographicSize = Lerp(fromSize, toSize, k);
        cam->transform().SetPosition(glm::mix(from, to, k));
    });
    t->OnComplete([self] {
        StarChainCamera* cam = self.get();
        if (!cam) return;
        // Cleared before the handler runs, so a zoom started by the handler keeps its own flag.
        cam->isZooming_ = false;
        if (cam->onZoomOut) {
            // The handler may set or clear onZoomOut itself: run a copy.
            const std::function<void()> handler = cam->onZoomOut;
            handler();
        }
    });
    tween::TargetTweens::Bind(*t, *this);
    zoomTween = t;
}

void StarChainCamera::MoveTo(const glm::vec3& position) {
    if (!canBeZoom) return;
    StopMovement();
    const glm::vec3 from = Position();
    const glm::vec3 to{position.x, position.y, from.z};
    // Moves add up: after a pan of 1 to the right, a further pan of 2 ends with an offset of 3. An
    // interrupted move leaves the part it covered.
    const glm::vec3 startOffset{offset_.x, offset_.y, 0.0f};
    engine::Ref<StarChainCamera> self(this);
    const float seconds = std::isfinite(moveDelayPerMeter) ? std::max(0.0f, moveDelayPerMeter) : 0.0f;
    auto t = tween::TweenManager::Instance().Value(0.0f, 1.0f, seconds, [self, from, to, startOffset](float v) {
        StarChainCamera* cam = self.get();
        if (!cam) return;
        const glm::vec3 p = glm::mix(from, to, std::clamp(v, 0.0f, 1.0f));
        cam->transform().SetPosition(p);
        // Written in the same step as the position, so the offset matches the view throughout the
        // move.
        cam->offset_ = startOffset + glm::vec3(p.x - from.x, p.y - from.y, 0.0f);
    });
    tween::TargetTweens::Bind(*t, *this);
    zoomTween = t;
}

}  // namespace Sewing
