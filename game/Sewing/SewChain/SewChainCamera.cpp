/*
 * Zooms the camera in on the next hole while the thread is dragged and back out to the world
 * origin when the drag ends. Needle events start the zooms; manager events advance or resync
 * `holeIndex`, pan to the following hole and lock zooming after the last one. ZoomIn, ZoomOut and
 * MoveTo all do nothing while `canBeZoom` is false. Each starts from the camera's current state,
 * so an interrupted movement continues without a jump.
 */
#include "game/Sewing/SewChain/SewChainCamera.h"

#include "game/Sewing/SewChain/SewChainManager.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/Play/SewingNeedle1.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/tween/TargetTweens.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace Sewing {

namespace {
// Neither overload limits t, so the tween callbacks below clamp it before calling.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; }
// A duration that is never negative nor NaN.
float Seconds(float value) { return std::isfinite(value) ? std::max(0.0f, value) : 0.0f; }
}  // namespace

void SewChainCamera::Awake() {
    instance_ = engine::Ref<SewChainCamera>(this);
    camera = engine::Ref<render::Camera>(GetComponent<render::Camera>());
    if (camera) {
        // Starting at the rest size makes the zoomed fraction zero, which the duration formulas
        // count from.
        camera->orthographicSize = startOrthoSize;
    } else {
        engine::Log::Error("ordered-holes camera {0} has no camera on its object", name());
    }
    if (!_needle) _needle = engine::Ref<SewingNeedle1>(SewingNeedle1::instance());
    if (SewingNeedle1* needle = _needle.get()) {
        engine::Ref<SewChainCamera> self(this);
        needle->onBeginDrag().Add(self, [self] {
            if (SewChainCamera* c = self.get()) c->OnBeginDrag();
        });
        needle->onEndDrag().Add(self, [self] {
            if (SewChainCamera* c = self.get()) c->OnEndDrag();
        });
    } else {
        engine::Log::Error("ordered-holes camera {0} has no thread head to follow", name());
    }
}

void SewChainCamera::Start() {
    // With another kind of manager the holes stay unknown, and the drag zoom aims at the thread
    // point instead.
    auto* manager = dynamic_cast<SewChainManager*>(SewingManager::instance());
    if (!manager) {
        engine::Log::Error("ordered-holes camera {0}: the level's manager is not a Sewing.SewChainManager", name());
        return;
    }
    manager_ = engine::Ref<SewChainManager>(manager);
    engine::Ref<SewChainCamera> self(this);
    manager->LineReachedHole.Add(self, [self](SewingHole&) {
        SewChainCamera* c = self.get();
        if (!c) return;
        // The index moves on before the target is looked up, so the pan goes to the hole after the
        // one just reached.
        ++c->holeIndex;
        c->MoveTo(c->GetNextPointPosition());
    });
    manager->LastHoleReached.Add(self, [self] {
        SewChainCamera* c = self.get();
        if (!c) return;
        // The zoom out has to start before `canBeZoom` is cleared, since ZoomOut returns at once
        // when zooming is locked.
        c->ZoomOut(false);
        c->canBeZoom = false;
        c->lockedByLastHole_ = true;
    });
    manager->HoleReleased.Add(self, [self](SewingHole&) {
        SewChainCamera* c = self.get();
        SewChainManager* m = c ? c->manager_.get() : nullptr;
        if (!m) return;
        // Releasing a hole can step back in the order, so the index is taken from the manager
        // instead of being counted down.
        c->holeIndex = m->activeHoleIndex;
        // Only the lock set by the last hole is lifted here; a `canBeZoom` cleared for another
        // reason stays cleared.
        if (c->lockedByLastHole_) {
            c->lockedByLastHole_ = false;
            c->canBeZoom = true;
        }
        // The drag may still be going on when a hole is released, and the camera then has to aim
        // at the new next hole.
        if (c->dragged_) c->ZoomIn(c->GetNextPointPosition());
    });
}

void SewChainCamera::OnDestroy() { StopTweens(); }

void SewChainCamera::OnBeginDrag() {
    dragged_ = true;
    ZoomIn(GetNextPointPosition());
    engine::Log::Info("---Begin Drag");
}

void SewChainCamera::OnEndDrag() {
    engine::Log::Info("---End Drag");
    // Cleared even when ZoomOut is locked, so a later hole release does not zoom in without a
    // drag.
    dragged_ = false;
    ZoomOut(false);
}

void SewChainCamera::StopTweens() {
    if (zoomTween) zoomTween->Kill();
    if (moveTween) moveTween->Kill();
    zoomTween.reset();
    moveTween.reset();
}

// Without a camera the rest size is reported, which reads as not zoomed at all.
float SewChainCamera::CurrentSize() const { return camera ? camera->orthographicSize : startOrthoSize; }

void SewChainCamera::SetSize(float size) {
    if (render::Camera* c = camera.get()) c->orthographicSize = size;
}

float SewChainCamera::ZoomInDuration() const {
    const float z = Zoom();
    if (!(z > 0.0f)) return 0.0f;
    // Only the part of the zoom still to do takes time. With rest size 5, zoom 2 and delay 1 s, a
    // camera at size 4 is half zoomed and needs 0.5 s; at size 3 it needs none.
    return Seconds((1.0f - (startOrthoSize - CurrentSize()) / z) * zoomDelay);
}

float SewChainCamera::ZoomOutDuration(bool speedUp) const {
    const float z = Zoom();
    if (!(z > 0.0f)) return 0.0f;
    // The mirror case: the time grows with how far the camera is zoomed in, so from size 3 the way
    // back takes the full 1 s, or 0.5 s with speedUp.
    const float d = (startOrthoSize - CurrentSize()) / z * zoomDelay;
    return Seconds(speedUp ? d * 0.5f : d);
}

glm::vec3 SewChainCamera::GetNextPointPosition() const {
    if (const SewChainManager* manager = manager_.get()) {
        const auto& order = manager->HolesOrder();
        // The index can run past the end once the last hole is reached; the thread point then
        // serves as the target, and the origin when there is no needle.
        if (holeIndex >= 0 && holeIndex < static_cast<int>(order.size())) {
            if (const SewingHole* hole = order[static_cast<std::size_t>(holeIndex)].get()) return hole->Position();
        }
    }
    const SewingNeedle1* needle = _needle.get();
    return needle ? glm::vec3(needle->GetThreadPoint(), 0.0f) : glm::vec3(0.0f);
}

void SewChainCamera::ZoomIn(const glm::vec3& position) {
    if (!canBeZoom) return;
    StopTweens();
    const float startSize = CurrentSize();
    const float endSize = startOrthoSize - Zoom();
    const glm::vec3 startPos = transform().position();
    // The camera keeps its own z, as only x and y follow the target.
    const glm::vec3 endPos{position.x, position.y, startPos.z};
    isZooming_ = true;
    const float duration = ZoomInDuration();
    engine::Ref<SewChainCamera> self(this);
    auto& tweens = tween::TweenManager::Instance();
    // Position and size run as two tweens of equal duration, so MoveTo can replace the pan while
    // the size goes on changing.
    moveTween = tweens.Value(0.0f, 1.0f, duration, [self, startPos, endPos](float v) {
        if (SewChainCamera* c = self.get()) c->transform().SetPosition(Lerp(startPos, endPos, std::clamp(v, 0.0f, 1.0f)));
    });
    tween::TargetTweens::Bind(*moveTween, *this);
    zoomTween = tweens.Value(0.0f, 1.0f, duration, [self, startSize, endSize](float v) {
        if (SewChainCamera* c = self.get()) c->SetSize(Lerp(startSize, endSize, std::clamp(v, 0.0f, 1.0f)));
    });
    zoomTween->OnComplete([self] {
        if (SewChainCamera* c = self.get()) {
            c->isZoomed_ = true;
            c->isZooming_ = false;
        }
    });
    tween::TargetTweens::Bind(*zoomTween, *this);
}

void SewChainCamera::ZoomOut(bool speedUp) {
    if (!canBeZoom) return;
    // The zoomed flag falls as soon as the way out begins, whereas ZoomIn sets it only on
    // completion.
    isZoomed_ = false;
    StopTweens();
    const float startSize = CurrentSize();
    const float endSize = startOrthoSize;
    const glm::vec3 startPos = transform().position();
    const glm::vec3 endPos{0.0f, 0.0f, startPos.z};
    isZooming_ = true;
    const float duration = ZoomOutDuration(speedUp);
    engine::Ref<SewChainCamera> self(this);
    // A single tween drives both size and position here, so they reach the rest state together.
    zoomTween = tween::TweenManager::Instance().Value(0.0f, 1.0f, duration, [self, startSize, endSize, startPos, endPos](float v) {
        SewChainCamera* c = self.get();
        if (!c) return;
        const float t = std::clamp(v, 0.0f, 1.0f);
        c->SetSize(Lerp(startSize, endSize, t));
        c->transform().SetPosition(Lerp(startPos, endPos, t));
    });
    zoomTween->OnComplete([self] {
        SewChainCamera* c = self.get();
        if (!c) return;
        // The flag is cleared before the callback, so `onZoomOut` sees a camera that is no longer
        // zooming.
        c->isZooming_ = false;
        if (c->onZoomOut) c->onZoomOut();
    });
    tween::TargetTweens::Bind(*zoomTween, *this);
}

void SewChainCamera::MoveTo(const glm::vec3& position) {
    if (!canBeZoom) return;
    if (moveTween) moveTween->Kill();
    const glm::vec3 startPos = transform().position();
    const glm::vec3 endPos{position.x, position.y, startPos.z};
    const glm::vec3 startOffset{offset_.x, offset_.y, 0.0f};
    engine::Ref<SewChainCamera> self(this);
    // The pan takes `moveDelayPerMeter` seconds whatever the distance.
    moveTween = tween::TweenManager::Instance().Value(0.0f, 1.0f, moveDelayPerMeter, [self, startPos, endPos, startOffset](float v) {
        SewChainCamera* c = self.get();
        if (!c) return;
        const glm::vec3 p = Lerp(startPos, endPos, std::clamp(v, 0.0f, 1.0f));
        c->transform().SetPosition(p);
        // The offset is the value at the start of the pan plus the way covered so far: from (1,
        // 0), a pan from x = 2 to x = 5 ends at (4, 0). A pan cut short leaves just the part it
        // covered.
        c->offset_ = startOffset + glm::vec3(p.x - startPos.x, p.y - startPos.y, 0.0f);
    });
    tween::TargetTweens::Bind(*moveTween, *this);
}

}  // namespace Sewing
