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
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <glm/vec2.hpp>

#include <optional>

namespace Sewing {

class SewingHole;
class SewingNeedle1;

class SewingAutoPlayer : public engine::Component {
public:
    // How far beyond the thread's reach the head is pulled, in world units.
    float pullBeyondReach = 1.0f;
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
    std::optional<glm::vec2> pullDirection_;
    std::optional<glm::vec2> pressAt_;
    glm::vec2 pointer_{0.0f};
};

}  // namespace Sewing
