#pragma once
// A scripted player for a sewing level. It plays through the same input path as a finger:
// every frame it queues the pointer (pointer -1, screen pixels) for the next frame. It presses
// once, then drags the thread head onto each hole of the level's hint order in turn, each hop a
// quick swipe whose end puts the head on the hole; once every hint hole is taken it keeps the
// pointer beyond the thread's reach, so the thread is pulled tight, and lets go when the level
// has ended.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <glm/vec2.hpp>

namespace Sewing {

class SewingHole;

class SewingAutoPlayer : public engine::Component {
public:
    // How far beyond the thread's reach the finger pulls, in world units.
    float pullBeyondReach = 3.0f;
    // Frames to wait for a capture before the hop is swiped again.
    int hopPatienceFrames = 30;

    int nextHintIndex() const { return next_; }
    bool done() const { return done_; }

protected:
    void LateUpdate() override;

private:
    // Where the head should land so that `target`, and no hole before it, is captured.
    glm::vec2 LandingPoint(const SewingHole& target) const;
    // Queues a pointer move so that the head lands on `world` (the drag point trails the head).
    void SwipeHeadTo(glm::vec2 world);
    void MovePointerBy(glm::vec2 worldDelta);

    bool pressed_ = false;
    bool done_ = false;
    int next_ = 1;  // the first hint hole is where the thread starts
    int waited_ = 0;
    int settleWait_ = 0;
    int pullFrames_ = -1;  // frames held since the swipe out; -1: swipe out next
    glm::vec2 pointer_{0.0f};
};

}  // namespace Sewing
