#pragma once
// The rope of one dot-to-dot stitch: the regular rope (ThreadRope) with the changes a chain of
// fixed dots needs.
//
// - A closed stitch always aims at its end dot, however tight: it never reaches tightPower
//   beyond it, so its chain ends exactly on the end dot.
// - After every solve the rope's shortest length is the straight distance between its own
//   first and last points, so shortening with fixMaxLength stops at the straight line between
//   its ends as they stand now.
// - The tip walk is the only walk while thread is paid out; once the rope is full and its tail
//   is tied (fixLastPoint), the start walk follows it. There is no second tip walk.
// - Shortening hands on to the stitch before it both what it could not take and the whole
//   segments it removed from its end, so the chain tightens from the last dot backwards.
//
// Plain model like its base; the dot-to-dot spine owns one.
#include "game/Sewing/Thread/ThreadRope.h"

namespace Sewing {

class StarChainThreadRope : public ThreadRope {
public:
    void SewingCorrect(std::optional<glm::vec3> newPos, std::optional<glm::vec3> startPos, bool isSecondStep) override;
    // In order: nothing for a non-positive (or NaN) value or an empty rope; with fixMaxLength
    // it takes at most the slack above the straight distance (never less than nothing) and
    // is fully tight exactly when the slack is below the value; it removes whole end
    // segments that fit in what it takes, reports (rest, value - rest) through onDecreased,
    // and shortens the last segment by the rest. A rope that becomes tight puts its last
    // point on the end dot and raises onFullTight once.
    void DecLength(float decValue) override;

protected:
    glm::vec3 ClosedTarget() const override;
    void AfterSolve() override;
};

}  // namespace Sewing
