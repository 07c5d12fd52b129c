/*
 * Turns pointer movement into the motion of a head tied to the end of the active stitch's rope.
 * points_[1] holds the drag point and points_[0] the thread point. During a drag SetPosition
 * computes both from the drag's start, then Solve redraws the stitch, recomputes the rope and lets
 * CorrectBack move points_[0] onto the rope's real end. Without a drag, Update still runs Solve
 * while canDrag is set, so the head follows a rope that moves by itself. Code that moves the
 * points from elsewhere also has to re-base startPos_ and startDrag_, or the next drag frame would
 * jump.
 */
#include "game/Sewing/Play/SewingNeedle1.h"

#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Host/MouseTouchUtils.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/Play/SewingLinePainter.h"
#include "game/Sewing/Play/SewingManager.h"
#include "game/Sewing/Play/SewingThreadSpine.h"
#include "platform/base/Log.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Time/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "toolkit/core/Build/BuildModeSettings.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Sewing {

namespace {
constexpr float kHeadZ = -5.0f;

const Brodix::GameConfig* Config() { return Brodix::GameConfig::instance(); }

SewingLinePainter* ActiveLine() {
    SewingManager* manager = SewingManager::instance();
    return manager ? manager->ActiveLine() : nullptr;
}

SewingThreadSpine* ActiveSpine() {
    SewingLinePainter* line = ActiveLine();
    return line ? line->sewingSpine() : nullptr;
}

// The unit vector of v's bearing. Two points on top of each other (both are put on the hole at
// a capture) have no bearing: the zero vector, so the head stays on the hole instead of
// jumping a head length along the x axis.
glm::vec2 Bearing(const glm::vec2& v) {
    if (v == glm::vec2(0.0f)) return glm::vec2(0.0f);
    const float a = std::atan2(v.y, v.x);
    return {std::cos(a), std::sin(a)};
}

// The rotation that turns `from` towards `to` by at most maxDegrees.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap at 1
    // keeps a rounding excess from making acos return NaN. The early return for tiny angles also
    // avoids a division by zero. With 90 degrees between the two and maxDegrees 30, slerp goes 30
    // / 90, a third of the way.
    const float dot = std::min(std::fabs(glm::dot(from, to)), 1.0f);
    const float angle = glm::degrees(2.0f * std::acos(dot));
    if (angle < 1e-3f) return to;
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}
}  // namespace

void SewingNeedle1::Awake() { instance_ = engine::Ref<SewingNeedle1>(this); }

void SewingNeedle1::Start() {
    const Brodix::GameConfig* config = Config();
    const int threadHead = config ? config->threadHead : 0;
    const float headSize = config ? config->threadHeadSize : 1.0f;
    if (!models.empty()) {
        if (models[0]) threadBall_ = models[0]->GetComponentInChildren<render::SpriteRenderer>(true);
        if (models.size() > 1 && models[1]) arrow_ = models[1]->GetComponentInChildren<render::MeshRenderer>(true);
        for (std::size_t i = 0; i < models.size(); ++i) {
            engine::SceneObject* model = models[i].get();
            if (!model) {
                // A missing model still gets an entry, so headsScales_[i] keeps belonging to
                // models[i].
                headsScales_.emplace_back(1.0f);
                continue;
            }
            model->SetActive(threadHead == static_cast<int>(i) + 1);
            // Stored before headSize is applied, because UpdateModel multiplies from this value
            // every frame and the factor must not compound: a scale of 2 with a headSize of 1.5
            // stays at 3.
            headsScales_.push_back(model->transform().localScale());
            model->transform().SetLocalScale(model->transform().localScale() * headSize);
        }
    }
    const glm::vec3 end = endPoint ? endPoint->position() : transform().position();
    const glm::vec3 start = startPoint ? startPoint->position() : transform().position();
    // The order matters everywhere below: [0] is the thread point, [1] the drag point. Their
    // distance here becomes length_, the fixed gap that SetPosition and CorrectBack restore.
    points_ = {glm::vec2(end), glm::vec2(start)};
    length_ = glm::distance(points_[0], points_[1]);
    if (camera) {
        // The world size of one pixel on the sewing plane.
        const float depth = std::fabs(camera->transform().position().z);
        // Two screen points one pixel apart on both axes, projected at the camera's distance from
        // z = 0, differ by the world size of a pixel. Without a camera unitSize_ stays zero, so
        // pointer movement adds nothing to the drag point.
        const glm::vec3 one = camera->ScreenToWorldPoint({1.0f, 1.0f, depth});
        const glm::vec3 zero = camera->ScreenToWorldPoint({0.0f, 0.0f, depth});
        unitSize_ = glm::vec2(one - zero);
    } else {
        engine::Log::Error("SewingNeedle1 {0} has no camera: the head cannot follow the finger", name());
    }
}

// A held drag frame returns early because SetPosition has already solved. A release falls through
// to the press test and the idle Solve, so the head settles in that same frame. With canDrag off
// neither dragging nor solving happens, but the model's turn, colour and scale are still updated.
void SewingNeedle1::Update() {
    if (canDrag) {
        if (isDragBeggined_) {
            if (PointerReleased()) {
                isDragBeggined_ = false;
                onEndDrag_.Invoke();
            } else if (PointerHeld()) {
                const Brodix::GameConfig* config = Config();
                const float speed = config ? config->lineSpeed : 1.0f;
                // The offset is the whole movement since the press, not the step since the last
                // frame, so what CorrectBack does to points_[1] never adds up. A pointer 100
                // pixels from its start, with a unitSize_ of 0.01 and a lineSpeed of 1.5, gives
                // 1.5 units.
                SetPosition((PointerPosition() - startDrag_) * unitSize_ * speed);
                // Dragging tightens unless the config hands that to a button or to automatic
                // tightening; with no config it does.
                const bool dragTightens = !(config && (config->buttonTighting || config->autoTighting));
                if (dragTightens) {
                    if (SewingLinePainter* line = ActiveLine()) line->TryPullTight(false);
                }
                UpdateModel();
                return;
            }
        }
        if (!isDragBeggined_ && PointerPressed() && !Brodix::MouseTouchUtils::PointIsOverUI()) {
            isDragBeggined_ = true;
            startDrag_ = PointerPosition();
            startPos_ = points_.size() > 1 ? points_[1] : glm::vec2(0.0f);
            // The hook runs after the drag's start values are set, so an override can already read
            // them.
            OnDragStarting();
            onBeginDrag_.Invoke();
        }
        Solve();
    }
    UpdateModel();
}

void SewingNeedle1::SetPosition(const glm::vec2& offset) {
    // Written on every drag frame: a developer trace, silent outside the Develop build mode.
    const glm::vec2 pan = DragOffset();
    if (KestruneTools::BuildModeSettings::develop()) {
        if (pan == glm::vec2(0.0f)) {
            engine::Log::Info("Offset: {0} | ", "");
        } else {
            engine::Log::Info("Offset: {0} | ", fmt::format("({}, {})", pan.x, pan.y));
        }
    }
    if (points_.size() < 2) return;
    points_[1] = startPos_ + offset + pan;
    // The head keeps its bearing from the drag point and is brought to length_ behind it. With
    // length_ 1, the head at (0, 0) and the drag point at (3, 4), it lands on (2.4, 3.2).
    points_[0] = points_[1] + length_ * Bearing(points_[0] - points_[1]);
    Solve();
}

// The order counts: CorrectBack reads the rope's last point, so the rope has to be recomputed
// first, and UpdatePosition then copies the corrected point to the transform. Without an active
// stitch nothing moves.
void SewingNeedle1::Solve() {
    SewingLinePainter* line = ActiveLine();
    SewingThreadSpine* spine = line ? line->sewingSpine() : nullptr;
    if (!spine) return;
    line->Draw(std::nullopt, false);
    spine->SyncAnchors();
    spine->rope().RecalcPoints();
    CorrectBack();
    UpdatePosition();
}

// The reverse of SetPosition: here the rope's end is fixed and the drag point is pulled to length_
// from it, along the bearing it had.
void SewingNeedle1::CorrectBack() {
    SewingThreadSpine* spine = ActiveSpine();
    if (!spine || spine->rope().Points().empty() || points_.size() < 2) return;
    points_[0] = glm::vec2(spine->rope().LastPoint());
    points_[1] = points_[0] + length_ * Bearing(points_[1] - points_[0]);
}

void SewingNeedle1::UpdatePosition() {
    if (points_.empty()) return;
    transform().SetPosition({points_[0].x, points_[0].y, kHeadZ});
}

void SewingNeedle1::UpdateModel() {
    SewingManager* manager = SewingManager::instance();
    SewingThreadSpine* spine = ActiveSpine();
    if (spine && spine->rope().Points().size() >= 2) {
        const auto& pts = spine->rope().Points();
        const glm::vec2 d = glm::vec2(pts.back()) - glm::vec2(pts[pts.size() - 2]);
        // When the last two rope points coincide the head turns upwards; when they are merely too
        // close to give a reliable direction, the zero vector skips the turn and the rotation
        // stays as it is.
        glm::vec2 direction{0.0f, 1.0f};
        if (d != glm::vec2(0.0f)) {
            const float len = glm::length(d);
            direction = len < 0.00001f ? glm::vec2(0.0f) : d / len;
        }
        if (direction != glm::vec2(0.0f)) {
            const glm::quat target = glm::quatLookAtLH(glm::vec3(direction, 0.0f), glm::vec3(0.0f, 0.0f, -1.0f));
            // Limits the turn by time, not by frame: at a rotateModelSpeed of 360 and a frame of
            // 1/60 second the head turns at most 6 degrees.
            const float maxDegrees = engine::Time::deltaTime() * rotateModelSpeed;
            transform().SetRotation(RotateTowards(transform().rotation(), target, maxDegrees));
        }
    }
    const Brodix::GameConfig* config = Config();
    const int threadHead = config ? config->threadHead : 0;
    if (manager) {
        if (threadHead == 1 && threadBall_) threadBall_->color = manager->lineHeadColor;
        if (threadHead == 2 && arrow_) arrow_->color = manager->lineHeadColor;
    }
    const float headSize = config ? config->threadHeadSize : 1.0f;
    for (std::size_t i = 0; i < models.size() && i < headsScales_.size(); ++i) {
        if (models[i]) models[i]->transform().SetLocalScale(headsScales_[i] * headSize);
    }
}

// onEndDrag is raised even if no drag was running, so listeners must accept an end without a
// beginning.
void SewingNeedle1::BlockDrag() {
    canDrag = false;
    isDragBeggined_ = false;
    onEndDrag_.Invoke();
}

glm::vec2 SewingNeedle1::GetThreadPoint() const { return points_.empty() ? glm::vec2(0.0f) : points_[0]; }

// Pulls the head onto a free, visible hole but returns false in either case, in line with
// isLockedInHole: this controller is never locked. Moving startPos_ and startDrag_ along makes a
// finger that is still down continue from the hole.
bool SewingNeedle1::CheckForLockInHole(SewingHole& hole) {
    if (!hole.Visible() || hole.IsTaken() || points_.size() < 2) return false;
    const Brodix::GameConfig* config = Config();
    // The pull starts half a unit inside the configured distance: 1.5 gives a reach of 1, and 0.5
    // or less gives none, since the comparison is strict.
    const float reach = (config ? config->holeMagnetDistance : 1.0f) - 0.5f;
    if (glm::distance(points_[0], glm::vec2(hole.position())) < reach) {
        points_[0] = points_[1] = glm::vec2(hole.position());
        startPos_ = points_[1];
        startDrag_ = PointerPosition();
        Solve();
    }
    return false;
}

void SewingNeedle1::HideModel() {
    for (auto& model : models) {
        if (model) model->SetActive(false);
    }
}

// length_ is kept, so even two equal points spread to the old gap once the drag point moves away.
void SewingNeedle1::SetPoints(const std::vector<glm::vec2>& newPoints) {
    points_ = newPoints;
    if (points_.size() > 1) startPos_ = points_[1];
    startDrag_ = PointerPosition();
}

void SewingNeedle1::TryPullTight() {
    if (SewingLinePainter* line = ActiveLine()) line->TryPullTight(true);
    Solve();
}

// Only the points and the drag's start change here; the transform follows at the next Solve.
void SewingNeedle1::Apply(const SewingHole& hole) {
    const glm::vec2 at{hole.position()};
    points_ = {at, at};
    startPos_ = at;
    startDrag_ = PointerPosition();
}

glm::vec2 SewingNeedle1::PointerPosition() {
    if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).position;
    return engine::Input::mousePosition();
}

bool SewingNeedle1::PointerPressed() {
    if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
    return engine::Input::GetMouseButtonDown(0);
}

bool SewingNeedle1::PointerHeld() {
    if (engine::Input::touchCount() > 0) {
        const engine::TouchPhase phase = engine::Input::GetTouch(0).phase;
        return phase != engine::TouchPhase::Ended && phase != engine::TouchPhase::Canceled;
    }
    return engine::Input::GetMouseButton(0);
}

// Ended and Canceled both count as a release, the exact complement of PointerHeld for a touch, so
// a cancelled touch cannot leave a drag running.
bool SewingNeedle1::PointerReleased() {
    if (engine::Input::touchCount() > 0) {
        const engine::TouchPhase phase = engine::Input::GetTouch(0).phase;
        return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
    }
    return engine::Input::GetMouseButtonUp(0);
}

}  // namespace Sewing
