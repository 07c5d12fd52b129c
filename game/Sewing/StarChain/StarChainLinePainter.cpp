/*
 * Tightens the chain of stitches as the newest one grows. Each growth of the rope takes length
 * from the stitch before it and pulls joint targets together, working back from stitch to stitch
 * through the start hole's startLine. FinishDraw closes a stitch, after which it takes part in the
 * pull only once its rope is tight. Update keeps an open drawing going and offers the same
 * tightening on a key.
 */
#include "game/Sewing/StarChain/StarChainLinePainter.h"

#include "game/Line/LineConfig.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/Play/SewingThreadSpine.h"
#include "platform/engine/Input/Shortcuts.h"
#include "platform/physics/TargetJoint2D.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Sewing {

namespace {
// The stitch that arrived at this stitch's start dot; none for the first stitch.
SewingLinePainter* Previous(const SewingLinePainter& line) {
    const SewingHole* start = line.startHole.get();
    return start ? start->startLine() : nullptr;
}

void DecLength(SewingLinePainter& line, float value) {
    SewingThreadSpine* spine = line.sewingSpine();
    if (!spine) return;
    spine->SyncAnchors();
    spine->rope().DecLength(value);
}
}  // namespace

void StarChainLinePainter::SpineIncreased(SewingThreadSpine&, float incValue) {
    // Written as a negation so that a value that is not a number is turned away along with zero
    // and negative ones.
    if (!(incValue > 0.0f)) return;
    // Only the stitch directly before this one loses length; the tightening below may travel
    // further back.
    if (SewingLinePainter* previous = Previous(*this)) DecLength(*previous, decMult * incValue);
    const Line::LineConfig* config = Line::LineConfig::instance();
    if (config && config->tightThread) TightDestinationPoints(tightMult * incValue);
}

void StarChainLinePainter::TightDestinationPoints(float tightValue) {
    const SewingThreadSpine* spine = sewingSpine();
    // A closed stitch that is still slack, or has no rope, ends the walk here: neither it nor the
    // stitches before it are pulled.
    if (isClosed_ && !(spine && spine->isTighten())) return;
    RecalcJoints(tightValue);
    if (SewingLinePainter* previous = Previous(*this)) previous->TightDestinationPoints(tightValue);
}

void StarChainLinePainter::RecalcJoints(float tightValue) {
    physics::TargetJoint2D* start = startJoint_.joint.get();
    physics::TargetJoint2D* end = endJoint_.joint.get();
    if (!start || !end) return;
    // Targets are worked out from the holes, not from the previous targets, so repeated calls do
    // not add up.
    const glm::vec3 from = CalcStartDestPoint();
    const glm::vec3 to = CalcEndDestPoint();
    const float d = glm::distance(from, to);
    if (!(d > tightMinDist)) return;
    // Each end moves half the value, capped at the distance so no target passes the opposite hole.
    // Holes at (0, 0) and (4, 0) with a value of 1 give targets (0.5, 0) and (3.5, 0).
    const float s = std::min(tightValue * 0.5f, d);
    // Avoids dividing by zero when tightMinDist is low enough to let coinciding holes through.
    const glm::vec3 u = d <= 0.00001f ? glm::vec3(0.0f) : (to - from) / d;
    start->SetTarget(glm::vec2(from + s * u));
    end->SetTarget(glm::vec2(to - s * u));
}

glm::vec3 StarChainLinePainter::CalcStartDestPoint() const {
    const SewingHole* h = startHole.get();
    return h ? h->Position() : glm::vec3(0.0f);
}

glm::vec3 StarChainLinePainter::CalcEndDestPoint() const {
    const SewingHole* h = endHole.get();
    return h ? h->Position() : glm::vec3(0.0f);
}

void StarChainLinePainter::FinishDraw(SewingHole& hole) {
    endHole = engine::Ref<SewingHole>(&hole);
    if (SewingThreadSpine* spine = sewingSpine()) spine->SetEndPoint(&hole);
    // Set, like the end hole and the rope's end, before the base call, so whatever that runs finds
    // the stitch already closed.
    isClosed_ = true;
    Line::LinePainter::FinishDraw();
}

void StarChainLinePainter::ManualTight() {
    SewingThreadSpine* spine = sewingSpine();
    if (!spine) return;
    TightDestinationPoints(tightManualValue);
    SpineDecreased(*spine, tightManualValue, tightManualValue);
}

void StarChainLinePainter::Update() {
    SewingThreadSpine* spine = sewingSpine();
    // A rope under manual recalculation gets neither the per-frame drawing nor the key below.
    if (spine && spine->rope().manualRecalc) return;
    if (isDrawing_) Draw(std::nullopt, false);
    if (spine && !isClosed_ && engine::Shortcuts::Held(SDLK_t)) ManualTight();
}

}  // namespace Sewing
