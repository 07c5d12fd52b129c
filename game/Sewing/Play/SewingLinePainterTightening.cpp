// Tightening of a stitch: thread is conserved along the seam. Thread pulled out of the current
// hole, or pulled beyond the reach of the open stitch, is taken back from the stitches already
// sewn, which shorten from their end-hole side; a stitch shortened until it is straight between
// its holes (tight) moves the targets of its two joints towards each other, and the physics
// drags the two cloth parts after them.
#include "game/Line/LineConfig.h"
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/Play/SewingLinePainter.h"
#include "game/Sewing/Play/SewingManager.h"
#include "game/Sewing/Play/SewingThreadSpine.h"
#include "platform/physics/TargetJoint2D.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Sewing {

namespace {
// The stitch that ended at this stitch's start hole; none for the first stitch.
SewingLinePainter* Previous(const SewingLinePainter& line) {
    const SewingHole* start = line.startHole.get();
    return start ? start->startLine() : nullptr;
}

// Shortens a stitch's rope with its anchors on the holes as they stand now.
void DecLength(SewingLinePainter& line, float value) {
    SewingThreadSpine* spine = line.sewingSpine();
    if (!spine) return;
    spine->SyncAnchors();
    spine->rope().DecLength(value);
}
}  // namespace

void SewingLinePainter::TryPullTight(bool forced) {
    SewingThreadSpine* spine = sewingSpine();
    if (!spine) return;
    // Asked every time, so the pulling force is current.
    const bool pulling = spine->rope().GetIsPulling();
    if ((!pulling && !forced) || isClosed_) return;
    ForcedTryPullTight(forced);
}

void SewingLinePainter::ForcedTryPullTight(bool forced) {
    SewingThreadSpine* spine = sewingSpine();
    if (!spine) return;
    // A full pull is pullingMaxForce beyond the reach; harder pulls are not capped.
    float p = 1.0f;
    if (!forced) p = pullingMaxForce > 0.0f ? spine->rope().PullingForce() / pullingMaxForce : 1.0f;
    const Line::LineConfig* config = Line::LineConfig::instance();
    const float v = p * (config ? config->tightManualValue : tightManualValue);
    TightDestinationPoints(v);
    SpineDecreased(*spine, v, v);
}

void SewingLinePainter::SpineIncreased(SewingThreadSpine&, float incValue) {
    SewingLinePainter* previous = Previous(*this);
    if (!(incValue > 0.0f) || !previous) return;
    const Line::LineConfig* config = Line::LineConfig::instance();
    DecLength(*previous, (config ? config->decMult : decMult) * incValue);
    if (config && config->tightThread) {
        const Brodix::GameConfig* game = Brodix::GameConfig::instance();
        TightDestinationPoints(config->tightMult * incValue * (game ? game->tightMult : 1.0f));
    }
}

void SewingLinePainter::SpineDecreased(SewingThreadSpine&, float, float decRemainder) {
    SewingLinePainter* previous = Previous(*this);
    if (decRemainder > 0.0f && previous) DecLength(*previous, decRemainder);
}

void SewingLinePainter::TightDestinationPoints(float tightValue) {
    // A closed stitch that still has slack stops the walk.
    const SewingThreadSpine* spine = sewingSpine();
    if (isClosed_ && !(spine && spine->isTighten())) return;
    if (tightValue > 0.0f) {
        if (SewingManager* manager = SewingManager::instance()) manager->LineTighting();
    }
    RecalcJoints(tightValue);
    if (SewingLinePainter* previous = Previous(*this)) previous->TightDestinationPoints(tightValue);
}

void SewingLinePainter::RecalcJoints(float tightValue) {
    physics::TargetJoint2D* start = startJoint_.joint.get();
    physics::TargetJoint2D* end = endJoint_.joint.get();
    if (!start || !end) return;
    const glm::vec2 from{CalcStartDestPoint()};
    const glm::vec2 to{CalcEndDestPoint()};
    const float d = glm::distance(from, to);
    const Line::LineConfig* config = Line::LineConfig::instance();
    if (!(d > (config ? config->tightMinDist : tightMinDist))) return;
    const float s = std::min(tightValue * 0.5f, d);
    const glm::vec2 u = d <= 0.00001f ? glm::vec2(0.0f) : (to - from) / d;
    start->SetTarget(from + s * u);
    end->SetTarget(to - s * u);
}

}  // namespace Sewing
