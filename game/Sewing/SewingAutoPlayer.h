#pragma once
// A scripted player for a sewing level. It plays through the same input path as a person with a
// mouse: every frame it queues the pointer (pointer -1, screen pixels) for the next frame,
// moving it at most maxPointerStep pixels a frame and never outside the window (less
// windowMargin). It presses on the thread head, then drags the head onto each hole of the
// level's hint order in turn, around any other hole that the head would take on the way (a hole
// the manager's capture test does not look at is no obstacle); once
// every hint hole is taken it drags the head out beyond the
// thread's reach, where the head stays in view, and holds it there, so the thread is pulled
// tight, and lets go when the level has ended. A move that would take the pointer out of the
// window is finished by letting go and pressing again where the rest of the move fits, as a
// person lifts the mouse and puts it down again.
//
// When the level plays with the visible 3D needle instead of the thread head (the manager's
// needleVisile), the player drags the needle so that its point runs onto each hint hole in
// turn: first to a point in front of the hole, chosen so that the needle, pushed through, comes
// out clear of every other hole, then straight onto the hole, around any other hole whose
// magnet would catch the point on the way; once the needle has locked into the hole it pushes
// it on along the locked direction until its back end has passed the hole, which captures it. A needle caught by a hole out of turn is pulled back out
// (no capture) and steered on. The pull at the end is the thread head's.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <glm/vec2.hpp>

#include <optional>

namespace Sewing {

class SewingHole;
class SewingLevel;
class SewingManager;
class SewingNeedle;
class SewingNeedle1;

class SewingAutoPlayer : public engine::Component {
public:
    // How far beyond the thread's reach the head is pulled, in world units.
    float pullBeyondReach = 1.0f;
    // How far beyond the depth at which the back end passes the hole the needle is pushed, and
    // how far a needle caught out of turn is pulled back, in world units.
    float needlePushBeyond = 0.15f;
    float needleBackOut = 0.3f;
    // Frames to wait for a capture once the pointer has arrived before the hop is aimed again.
    int hopPatienceFrames = 30;
    // Longest pointer move in one frame, in pixels.
    float maxPointerStep = 40.0f;
    // The pointer stays this many pixels inside the window.
    float windowMargin = 4.0f;

    int nextHintIndex() const { return next_; }
    bool done() const { return done_; }
    // Times the player let go in the middle of a move to press again elsewhere.
    int regrabs() const { return regrabs_; }

protected:
    void LateUpdate() override;

private:
    // Where the head should land so that `target`, and no hole before it, is captured.
    glm::vec2 LandingPoint(const SewingHole& target) const;
    // True when the head can travel from `from` to `to` without taking a hole other than
    // `target` on the way, with `paidOut` of thread already out of the start hole.
    bool PathIsClear(glm::vec2 from, glm::vec2 to, float& paidOut, const SewingHole& target) const;
    // The waypoint the head goes through on its way to the landing, when the straight way
    // would take another hole.
    std::optional<glm::vec2> Detour(glm::vec2 head, glm::vec2 landing, const SewingHole& target) const;
    // The drag point that puts the head on `head`, approached along `direction`.
    glm::vec2 DragPointFor(glm::vec2 head, glm::vec2 direction) const;
    // The direction in which the head is pulled from the open stitch's start hole.
    glm::vec2 PullDirection(glm::vec2 start, float reach) const;
    // Moves the pointer a step towards where the drag point is at `goal`; true once there.
    bool MoveTowards(SewingNeedle1& needle, glm::vec2 goal);
    // Waits for the cloth to settle before a hop is aimed; true while it waits.
    bool Settling(const SewingManager& manager);

    // --- The 3D needle ----------------------------------------------------------------------
    void PlayNeedle(SewingManager& manager, const SewingLevel& level, SewingNeedle& needle);
    // Moves the pointer a step towards where the needle's drag point (in a hole: its locked
    // destination) is at `goal`; true once there.
    bool MoveNeedleTowards(SewingNeedle& needle, glm::vec2 goal);
    // True when the needle's point can run from `from` to `to` without coming into the magnet
    // of a hole other than `target` (holes it is already leaving aside) and without its thread
    // point going out of the thread's reach.
    bool NeedlePathIsClear(const SewingNeedle& needle, glm::vec2 from, glm::vec2 to, const SewingHole& target) const;
    std::optional<glm::vec2> NeedleDetour(const SewingNeedle& needle, glm::vec2 point, glm::vec2 to,
                                          const SewingHole& target) const;
    // The way the needle runs onto `target`: the point comes in along it, so that once pushed
    // through, the point stands clear of every other hole and the thread stays in reach.
    glm::vec2 ApproachDirection(const SewingNeedle& needle, const SewingHole& target) const;
    void Press(glm::vec2 at);
    void Release();
    glm::vec2 ClampToWindow(glm::vec2 p) const;

    bool pressed_ = false;
    bool done_ = false;
    int next_ = 1;  // the first hint hole is where the thread starts
    int aimedAt_ = -1;
    int arrivedFrames_ = 0;
    int settleWait_ = 0;
    int regrabs_ = 0;
    glm::vec2 hopDirection_{0.0f, 1.0f};
    std::optional<glm::vec2> waypoint_;
    bool finalRun_ = false;  // the needle runs straight onto the hole along hopDirection_
    std::optional<glm::vec2> pullDirection_;
    std::optional<glm::vec2> pressAt_;
    glm::vec2 pointer_{0.0f};
};

}  // namespace Sewing
