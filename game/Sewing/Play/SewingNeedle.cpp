/*
 * Moves the needle with the pointer and keeps it tied to the end of the active thread. Update runs
 * one of two drags: a free one, where points_ follow the pointer, the rope corrects them and the
 * transform is placed from them, and a locked one, where the needle is pushed through a hole along
 * the direction it had on locking. CheckForLockInHole starts the locked drag, and UnlockFromHole
 * ends it, reporting the hole to the manager when the needle went right through. Start must have
 * measured the needle before any of this works, since SetPosition does nothing until points_ holds
 * two entries.
 */
#include "game/Sewing/Play/SewingNeedle.h"

#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Host/MouseTouchUtils.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/Play/SewingLinePainter.h"
#include "game/Sewing/Play/SewingManager.h"
#include "game/Sewing/Play/SewingNeedle1.h"
#include "game/Sewing/Play/SewingThreadSpine.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Cutout/CutoutMeshRenderer.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Sewing {

namespace {

constexpr float kEpsilon = 0.00001f;

const Brodix::GameConfig* Config() { return Brodix::GameConfig::instance(); }

SewingLinePainter* ActiveLine() {
    SewingManager* manager = SewingManager::instance();
    return manager ? manager->ActiveLine() : nullptr;
}

// Points closer than kEpsilon give the zero vector instead of a division by almost nothing, so
// callers test the result against zero.
glm::vec2 Direction(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 d = to - from;
    const float len = glm::length(d);
    return len < kEpsilon ? glm::vec2(0.0f) : d / len;
}

// The unit vector of v's bearing; zero for the zero vector.
glm::vec2 Bearing(glm::vec2 v) { return Direction(glm::vec2(0.0f), v); }

// Positive degrees turn counterclockwise: (1, 0) turned by 90 becomes (0, 1). SignedAngle uses the
// same sense, so its result can be passed in directly.
glm::vec2 Turned(glm::vec2 v, float degrees) {
    const float a = glm::radians(degrees);
    const float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Signed angle from a to b in degrees; 0 when either is the zero vector.
float SignedAngle(glm::vec2 a, glm::vec2 b) {
    if (glm::length(a) < kEpsilon || glm::length(b) < kEpsilon) return 0.0f;
    return glm::degrees(std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b)));
}

}  // namespace

// The y scale has to be set here, before Start measures world distances between the needle's
// points; a later change of scale would leave those lengths stale.
void SewingNeedle::Awake() {
    instance_ = engine::Ref<SewingNeedle>(this);
    const Brodix::GameConfig* config = Config();
    transform().SetLocalScale({1.0f, config ? config->needleSize : 1.0f, 1.0f});
}

void SewingNeedle::Start() {
    if (sidePoints.size() < 2 || controlPoints.size() < 2 || !sidePoints[0] || !sidePoints[1] || !controlPoints[0] ||
        !controlPoints[1]) {
        // Only logged: PointOf answers with the needle's own position for a missing point, so the
        // measurements below still run.
        engine::Log::Error("SewingNeedle {0} needs two side points and two control points", name());
    }
    if (!camera) {
        if (SewingManager* manager = SewingManager::instance()) camera = manager->camera;
    }
    // The order is reversed on purpose: points_[0] is the end that holds the thread (control point
    // 1), points_[1] the end the drag moves (control point 0).
    points_ = {PointOf(controlPoints, 1), PointOf(controlPoints, 0)};
    length_ = glm::distance(points_[0], points_[1]);
    offset_ = glm::distance(glm::vec2(transform().position()), points_[1]);
    // Tells UpdatePosition on which side of points_[1] the origin lies. With control point 0 at
    // local y = 1.5, the sign is -1 and the origin is placed 1.5 behind it along the axis.
    offsetSign_ = transform().InverseTransformPoint(glm::vec3(points_[1], 0.0f)).y > 0.0f ? -1.0f : 1.0f;
    holeNeedleDist_ = glm::distance(PointOf(sidePoints, 0), PointOf(sidePoints, 1));
    UpdateModel(0.0f);
}

glm::vec2 SewingNeedle::PointOf(const std::vector<engine::Ref<engine::Transform>>& list, std::size_t i) const {
    const engine::Transform* t = i < list.size() ? list[i].get() : nullptr;
    return glm::vec2(t ? t->position() : transform().position());
}

glm::vec2 SewingNeedle::PointerWorld() const {
    const glm::vec2 screen = SewingNeedle1::PointerPosition();
    const render::Camera* cam = camera.get();
    if (!cam) return screen;
    // The depth from the camera to the z = 0 plane the needle lives on, for a camera looking along
    // z. Without a camera the raw screen position is returned.
    const float depth = std::fabs(cam->transform().position().z);
    return glm::vec2(cam->ScreenToWorldPoint({screen.x, screen.y, depth}));
}

glm::vec2 SewingNeedle::Axis() const { return Direction(glm::vec2(transform().position()), PointOf(sidePoints, 0)); }

void SewingNeedle::BeginDrag() {
    isDragBeggined_ = true;
    onBeginDrag_.Invoke();
}

void SewingNeedle::EndDrag() {
    isDragBeggined_ = false;
    onEndDrag_.Invoke();
}

void SewingNeedle::Update() {
    if (canDrag) {
        // Only a press is tested against the interface; a drag that has already begun goes on when
        // the pointer passes over it.
        const bool pressed = SewingNeedle1::PointerPressed() && !Brodix::MouseTouchUtils::PointIsOverUI();
        if (isLockedInHole_) {
            if (isDragBeggined_) {
                if (SewingNeedle1::PointerReleased()) {
                    EndDrag();
                } else if (SewingNeedle1::PointerPressed()) {
                    // A fresh press while the drag of a lock made with no finger down stands:
                    // the push starts where the finger lands (over the interface, it ends).
                    if (pressed) {
                        startDrag_ = PointerWorld();
                        startPos_ = lockedDestination_;
                        startPos2_ = lockedDestination2_;
                    } else {
                        EndDrag();
                    }
                } else if (SewingNeedle1::PointerHeld()) {
                    DragInHole();
                } else {
                    EndDrag();  // locked with no finger down: the next press begins the push
                }
            } else if (pressed) {
                BeginDrag();
                startDrag_ = PointerWorld();
                startPos_ = lockedDestination_;
                startPos2_ = lockedDestination2_;
            }
        } else if (isDragBeggined_) {
            if (SewingNeedle1::PointerReleased()) {
                EndDrag();
            } else if (SewingNeedle1::PointerHeld()) {
                SetPosition((PointerWorld() - startDrag_) * dragMult, false);
                const Brodix::GameConfig* config = Config();
                // Pulling while dragging is for configurations with neither tightening option on;
                // a missing config counts as neither.
                if (!(config && (config->buttonTighting || config->autoTighting))) {
                    if (SewingLinePainter* line = ActiveLine()) line->TryPullTight(false);
                }
                // SetPosition has already solved this frame, so the Solve at the end is skipped.
                return;
            }
        } else if (pressed) {
            BeginDrag();
            startDrag_ = PointerWorld();
            startPos_ = points_.size() > 1 ? points_[1] : glm::vec2(0.0f);
        }
    }
    Solve();
}

// A forced position is absolute; otherwise it is an offset from startPos_. The thread end trails
// at length_ on its old bearing: with length 2 and ends at (-2, 0) and (0, 0), moving the front to
// (0, 1) puts the back near (-1.79, 0.11), so the needle turns as if towed.
void SewingNeedle::SetPosition(glm::vec2 position, bool forced) {
    if (points_.size() < 2) return;
    points_[1] = forced ? position : startPos_ + position;
    points_[0] = points_[1] + length_ * Bearing(points_[0] - points_[1]);
    Solve();
}

// The order matters: the rope's points must be recalculated from the synced anchors before
// CorrectBack reads the last one. With no spine, the needle is placed from points_ alone.
void SewingNeedle::Solve() {
    SewingLinePainter* line = ActiveLine();
    SewingThreadSpine* spine = line ? line->sewingSpine() : nullptr;
    if (spine) {
        line->Draw(std::nullopt, false);
        spine->SyncAnchors();
        spine->rope().RecalcPoints();
        CorrectBack();
    }
    UpdatePosition();
}

// The rope has the last word: the thread end is put on its last point and the front is laid out
// again at length_ from there, so the needle may end up short of the pointer.
void SewingNeedle::CorrectBack() {
    SewingLinePainter* line = ActiveLine();
    SewingThreadSpine* spine = line ? line->sewingSpine() : nullptr;
    if (!spine || spine->rope().Points().empty() || points_.size() < 2) return;
    points_[0] = glm::vec2(spine->rope().LastPoint());
    points_[1] = points_[0] + length_ * Bearing(points_[1] - points_[0]);
}

void SewingNeedle::UpdatePosition() {
    if (points_.size() < 2) return;
    const glm::vec2 u = Direction(points_[0], points_[1]);
    if (u == glm::vec2(0.0f)) return;  // both points on one spot: no axis to stand along
    PlaceNeedle(points_[1] + u * offset_ * offsetSign_, u);
}

void SewingNeedle::PlaceNeedle(glm::vec2 position, glm::vec2 up) {
    transform().SetPosition({position, 0.0f});
    if (up == glm::vec2(0.0f)) return;
    // The needle's local y is its long axis, hence the quarter turn: up = (1, 0) gives -90
    // degrees.
    const float angle = std::atan2(up.y, up.x) - glm::half_pi<float>();
    transform().SetRotation(glm::angleAxis(angle, glm::vec3(0.0f, 0.0f, 1.0f)));
}

glm::vec2 SewingNeedle::GetThreadPoint() const { return points_.empty() ? glm::vec2(0.0f) : points_[0]; }

// After a hole was backed out of, needBeUnlock_ blocks every lock until this is called for that
// same hole with the tip at least the magnet distance away. Otherwise the needle would be caught
// again at once.
bool SewingNeedle::CheckForLockInHole(SewingHole& hole) {
    if (!hole.Visible()) return false;
    const Brodix::GameConfig* config = Config();
    const float magnet = config ? config->holeMagnetDistance : 1.0f;
    const float d = glm::distance(PointOf(sidePoints, 0), glm::vec2(hole.position()));
    if (d < magnet) {
        if (!needBeUnlock_) {
            BeginLockInHole(hole);
            return true;
        }
    } else if (lockedHole_.get() == &hole) {
        needBeUnlock_ = false;
    }
    return false;
}

void SewingNeedle::BeginLockInHole(SewingHole& hole) {
    const bool wasDragging = isDragBeggined_;
    isLockedInHole_ = true;
    isDragBeggined_ = true;
    if (!wasDragging) onBeginDrag_.Invoke();
    lockedHole_ = engine::Ref<SewingHole>(&hole);
    const glm::vec2 at(hole.position());
    // Shifts the front control point so that the tip lands on the hole. With the tip at (3, 1),
    // the control point at (2, 1) and the hole at (5, 5), the target is (4, 5).
    SetPosition(at - (PointOf(sidePoints, 0) - PointOf(controlPoints, 0)), true);
    lockedPos_ = at;
    // Read after the move, because Solve may have turned the needle; this direction stays fixed as
    // the push axis until the next lock.
    lockedDir_ = Axis();
    startDrag_ = PointerWorld();
    lockedDestination_ = lockedDestination2_ = at;
    startPos_ = lockedDestination_;
    startPos2_ = lockedDestination2_;
}

void SewingNeedle::DragInHole() {
    const glm::vec2 drag = (PointerWorld() - startDrag_) * dragMult;
    glm::vec2 e = startPos_ + drag;
    // Signed depth of the push along the locked direction; negative means the pointer has been
    // drawn back out of the hole.
    const float f = glm::dot(e - lockedPos_, lockedDir_);
    float g = std::max(0.0f, f);
    e += lockedDir_ * (g - f);  // never pushed back behind the hole's plane this way
    lockedDestination_ = e;
    lockedDestination2_ = startPos2_ + drag;
    const glm::vec2 v = e - lockedPos_;
    const Brodix::GameConfig* config = Config();
    // Sideways travel then counts as depth too, not just the part along the axis.
    if (config && config->needleSmoothRotate) g = glm::length(v);

    // The permitted tilt grows with depth. With holeMaxAngle 30 and holeAngleDist 2, a depth of
    // 0.5 allows 7.5 degrees either way, and from 2 onwards the full 30.
    const float allowed = holeMaxAngle * std::clamp(holeAngleDist > 0.0f ? g / holeAngleDist : 1.0f, 0.0f, 1.0f);
    const float alpha = std::clamp(SignedAngle(lockedDir_, v), -allowed, allowed);
    lockedDestination_ = lockedPos_ + Turned(lockedDir_ * g, alpha);

    // The distance from the needle's origin to its point, in its own plane.
    const engine::Transform* tip = sidePoints.empty() ? nullptr : sidePoints[0].get();
    const glm::vec3 local = tip ? transform().InverseTransformPoint(tip->position()) : glm::vec3(0.0f);
    // InverseTransformPoint takes out the y scale set in Awake, so needleSize puts it back.
    const float c = glm::length(glm::vec2(local)) * (config ? config->needleSize : 1.0f);
    if (g > 0.0f) {
        const glm::vec2 dir = Direction(lockedPos_, lockedDestination_);
        PlaceNeedle(lockedDestination_ - c * dir, dir);
    } else {
        PlaceNeedle(lockedPos_ - c * lockedDir_, lockedDir_);
        if (f < 0.0f) {
            // lockedHole_ is kept after unlocking, since CheckForLockInHole needs it to lift this
            // block.
            needBeUnlock_ = true;
            UnlockFromHole(false);
        }
    }
    UpdateModel(holeNeedleDist_ > 0.0f ? std::min(g / holeNeedleDist_, 1.0f) : 1.0f);

    // Here the transform was placed first and points_ are read back from it, the reverse of
    // UpdatePosition; the Solve that ends Update then starts from them.
    points_ = {PointOf(controlPoints, 1), PointOf(controlPoints, 0)};
    if (SewingLinePainter* line = ActiveLine()) {
        line->Draw(std::nullopt, false);
        if (SewingThreadSpine* spine = line->sewingSpine()) {
            spine->SyncAnchors();
            spine->rope().RecalcPoints();
        }
    }
    // The back end has passed the hole: the hole is taken.
    if (isLockedInHole_ && glm::dot(PointOf(sidePoints, 1) - lockedPos_, lockedDir_) >= 0.0f) UnlockFromHole(true);
}

// The drag itself is not ended: it is rebased on the current pointer and points_[1], so the same
// press carries on as a free drag.
void SewingNeedle::UnlockFromHole(bool takeHole) {
    isLockedInHole_ = false;
    startDrag_ = PointerWorld();
    startPos_ = points_.size() > 1 ? points_[1] : glm::vec2(0.0f);
    if (!takeHole) {
        UpdateModel(-0.2f);
        return;
    }
    UpdateModel(1.2f);
    SewingManager* manager = SewingManager::instance();
    SewingHole* hole = lockedHole_.get();
    if (manager && hole) manager->LineInHole(*hole);
}

// Value is the share of the needle that is through the hole. The two models get complementary
// cutouts: with holeNeedleMult 1 and value 0.25 on the front side, modelFront gets 0.75 and
// modelBack 0.25. When the line is at the back, the roles swap.
void SewingNeedle::UpdateModel(float value) {
    const float m = holeNeedleMult * value;
    const SewingManager* manager = SewingManager::instance();
    const bool front = !manager || manager->lineIsFront;
    render::CutoutMeshRenderer* f = modelFront.get();
    render::CutoutMeshRenderer* b = modelBack.get();
    if (f) {
        f->SetFloat("_IsInverted", front ? 0.0f : 1.0f);
        f->SetFloat("_Cutout", front ? 1.0f - m : m);
    }
    if (b) {
        b->SetFloat("_IsInverted", front ? 1.0f : 0.0f);
        b->SetFloat("_Cutout", front ? m : 1.0f - m);
    }
}

void SewingNeedle::HideModel() {
    if (render::CutoutMeshRenderer* f = modelFront.get()) f->gameObject().SetActive(false);
    if (render::CutoutMeshRenderer* b = modelBack.get()) b->gameObject().SetActive(false);
}

// Rebases the drag as well, so that the next offset is counted from the new points rather than the
// old start.
void SewingNeedle::SetPoints(const std::vector<glm::vec2>& newPoints) {
    points_ = newPoints;
    if (points_.size() > 1) startPos_ = points_[1];
    startDrag_ = PointerWorld();
}

void SewingNeedle::TryPullTight() {
    if (SewingLinePainter* line = ActiveLine()) line->TryPullTight(true);
    // Places the needle again from wherever the thread's end is after the pull.
    Solve();
}

}  // namespace Sewing
