#pragma once
// A scripted player for a dot-to-dot level. It plays through the same input path as a person
// with a mouse: every frame it queues the pointer (pointer -1, screen pixels) for the next
// frame, moving it at most maxPointerStep pixels a frame and never outside the window (less
// windowMargin). It presses once (the tap that takes dot 1) and, holding the button, drags the
// head's tip onto each next dot in turn, aiming again from where the tip stands whenever a dot
// is not reached; a move that would take the pointer out of the window is finished by letting
// go and pressing again where the rest fits. It lets go once the picture is complete. The view's pan during the drag
// (StarChainCamera::Offset) is counted in, as the head counts it.
#include "platform/engine/Scene/Component.h"

#include <glm/vec2.hpp>

#include <optional>

namespace Sewing {

class StarChainAutoPlayer : public engine::Component {
public:
    float maxPointerStep = 12.0f;  // pixels a frame
    float windowMargin = 4.0f;     // pixels
    int patienceFrames = 6;        // frames to wait on arrival before aiming again

    bool done() const { return done_; }
    int dotsReached() const { return reached_; }
    int regrabs() const { return regrabs_; }

protected:
    void LateUpdate() override;

private:
    glm::vec2 ClampToWindow(glm::vec2 p) const;

    bool pressed_ = false;
    bool done_ = false;
    int reached_ = 0;
    int waited_ = 0;
    int regrabs_ = 0;
    std::optional<glm::vec2> pressAt_;
    const void* aimedAt_ = nullptr;
    glm::vec2 goal_{0.0f};
    glm::vec2 pointer_{0.0f};
};

}  // namespace Sewing
