#pragma once
// One dot-to-dot stitch: the regular stitch painter with its own tuning values (decMult,
// tightMult, tightMinDist, tightManualValue read from this painter, not from the level's line
// config) and dots measured by their world positions, z included. Thread paid out at a dot
// shortens the stitch that arrived at it; tightening walks back along the chain without
// telling the sewing manager. Dots belong to no cloth part, so these stitches have no joints.
// The rope (StarChainThreadSpine) and the renderer (StarChainThreadLineRenderer) sit on the
// same object.
#include "game/Sewing/Play/SewingLinePainter.h"

#include <boost/describe/class.hpp>

namespace Sewing {

class StarChainLinePainter : public SewingLinePainter {
public:
    void SpineIncreased(SewingThreadSpine& spine, float incValue) override;
    // Nothing for a closed stitch that still has slack; otherwise the joints, then the stitch
    // before this one.
    void TightDestinationPoints(float tightValue) override;
    void RecalcJoints(float tightValue) override;
    glm::vec3 CalcStartDestPoint() const override;
    glm::vec3 CalcEndDestPoint() const override;
    // Closes the stitch at `hole`; the rope measures its shortest length itself at every solve.
    void FinishDraw(SewingHole& hole) override;
    using SewingLinePainter::FinishDraw;
    // One step of this painter's tightManualValue on this stitch and the chain before it.
    void ManualTight();

protected:
    // Moves the pen to the touch point while drawing (unless the drag controller solves the
    // rope). Developer shortcut: while T is held an open stitch tightens one manual step per
    // frame.
    void Update() override;

    BOOST_DESCRIBE_CLASS(StarChainLinePainter, (SewingLinePainter), (), (), ())
};

}  // namespace Sewing
