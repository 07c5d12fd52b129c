/*
 * Carries one stitch from its first draw to its closing at a hole, and reopens it on undo.
 * BeginDraw hooks the rope's length changes to SpineIncreased and SpineDecreased, which hand the
 * change on to the stitch sewn before. FinishDraw ties the rope's end to a hole and sets
 * isClosed_, the flag that tightening reads. startHole must be set before BeginDraw, and AddJoints
 * must have supplied both joints before RecalcJoints can move anything.
 */
#include "game/Sewing/Play/SewingLinePainter.h"

#include "game/Line/LineConfig.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/Play/SewingManager.h"
#include "game/Sewing/Play/SewingThreadLineRenderer.h"
#include "game/Sewing/Play/SewingThreadSpine.h"
#include "platform/engine/Input/Shortcuts.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/physics/TargetJoint2D.h"

namespace Sewing {

SewingThreadSpine* SewingLinePainter::sewingSpine() const { return dynamic_cast<SewingThreadSpine*>(lineSpine()); }

SewingThreadLineRenderer* SewingLinePainter::sewingLineRenderer() const {
    return dynamic_cast<SewingThreadLineRenderer*>(linePainterRenderer());
}

void SewingLinePainter::Init(render::Camera* cam, bool lineIsFront) {
    Line::LinePainter::Init(cam);
    if (SewingThreadLineRenderer* r = sewingLineRenderer()) r->Init(lineIsFront);
}

void SewingLinePainter::BeginDraw(std::optional<glm::vec3> position) {
    isDrawing_ = true;
    Draw(position, true);
    if (SewingThreadSpine* spine = sewingSpine()) {
        // The callbacks keep a Ref and look up the painter and its rope again on each call, so a
        // late call finds nothing and does nothing.
        engine::Ref<SewingLinePainter> self(this);
        spine->rope().onIncreased = [self](ThreadRope&, float amount) {
            SewingLinePainter* p = self.get();
            if (SewingThreadSpine* s = p ? p->sewingSpine() : nullptr) p->SpineIncreased(*s, amount);
        };
        spine->rope().onDecreased = [self](ThreadRope&, float cut, float rest) {
            SewingLinePainter* p = self.get();
            if (SewingThreadSpine* s = p ? p->sewingSpine() : nullptr) p->SpineDecreased(*s, cut, rest);
        };
        // The rope is set up from the hole only if startHole is already filled, which SpawnLine
        // does before calling BeginDraw.
        if (SewingHole* hole = startHole.get()) {
            spine->Init(*hole);
        } else {
            spine->Init();
        }
    }
    onBeginDraw.Invoke(*this);
}

glm::vec3 SewingLinePainter::GetTouchPoint(std::optional<glm::vec3> screenPosition) {
    const SewingThreadSpine* spine = sewingSpine();
    // A rope with manualRecalc follows the needle's thread point, flattened to z = 0. Without a
    // manager or a needle the base class works the point out from the screen position.
    if (spine && spine->rope().manualRecalc) {
        if (const SewingManager* manager = SewingManager::instance()) {
            if (auto p = manager->GetThreadPoint()) return {p->x, p->y, 0.0f};
        }
    }
    return Line::LinePainter::GetTouchPoint(screenPosition);
}

void SewingLinePainter::Update() {
    SewingThreadSpine* spine = sewingSpine();
    // A manualRecalc rope is not drawn from here, so neither the frame draw nor the T shortcut
    // applies to it.
    if (!spine || !spine->rope().manualRecalc) {
        if (isDrawing_) Draw(std::nullopt, false);
        // Developer shortcut: T tightens this stitch by one manual step per frame.
        if (spine && engine::Shortcuts::Held(SDLK_t)) {
            const float v = Line::LineConfig::instance() ? Line::LineConfig::instance()->tightManualValue : tightManualValue;
            TightDestinationPoints(v);
            SpineDecreased(*spine, v, v);
        }
    }
    // Developer shortcut: while D is held the stitch is hidden.
    if (engine::Shortcuts::Held(SDLK_d)) gameObject().SetActive(false);
}

// Tightening (TryPullTight, SpineIncreased ... RecalcJoints): SewingLinePainterTightening.cpp.

glm::vec3 SewingLinePainter::CalcStartDestPoint() const {
    // Without a hole the result is the world origin, not an error, so callers that need a real
    // point must check the hole first.
    const SewingHole* h = startHole.get();
    return h ? h->position() : glm::vec3(0.0f);
}

glm::vec3 SewingLinePainter::CalcEndDestPoint() const {
    const SewingHole* h = endHole.get();
    return h ? h->position() : glm::vec3(0.0f);
}

void SewingLinePainter::FinishDraw(SewingHole& hole) {
    endHole = engine::Ref<SewingHole>(&hole);
    if (SewingThreadSpine* spine = sewingSpine()) {
        spine->SetEndPoint(&hole);
        spine->UpdatePointsMaxLength();
    }
    // From here TryPullTight ignores this stitch, and TightDestinationPoints passes through it
    // only once its slack is gone.
    isClosed_ = true;
    Line::LinePainter::FinishDraw();
}

// Reverses FinishDraw but leaves isDrawing_ alone; UndoStopDraw restores that. The joint records
// are only forgotten here, not destroyed.
void SewingLinePainter::UndoFinishDraw() {
    SewingThreadSpine* spine = sewingSpine();
    if (spine) spine->SetEndPoint(nullptr);
    isClosed_ = false;
    canDraw_ = true;
    startJoint_ = {};
    endJoint_ = {};
    if (spine) spine->UndoDispose();
}

void SewingLinePainter::AddJoints(physics::TargetJoint2D* start, SewingHole* startAt, physics::TargetJoint2D* end,
                                  SewingHole* endAt) {
    startJoint_ = {engine::Ref<physics::TargetJoint2D>(start), engine::Ref<SewingHole>(startAt)};
    endJoint_ = {engine::Ref<physics::TargetJoint2D>(end), engine::Ref<SewingHole>(endAt)};
}

// The joint stays on record while disabled, so IsJointsConnected still reports it.
void SewingLinePainter::DisableStartJoint() {
    if (physics::TargetJoint2D* j = startJoint_.joint.get()) j->SetEnabled(false);
}

void SewingLinePainter::DisableEndJoint() {
    if (physics::TargetJoint2D* j = endJoint_.joint.get()) j->SetEnabled(false);
}

}  // namespace Sewing
