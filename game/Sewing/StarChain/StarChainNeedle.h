#pragma once
// The thread head of a dot-to-dot level: the default thread head (SewingNeedle1) that resets
// the dot-to-dot camera's pan at the start of every drag and adds the pan to its drag point,
// so the tip stays under the finger while the view follows the chain. It is never snapped onto
// a reached dot (the drag goes on through it), and its pull tightens the active stitch with
// the stitch's own forced pull. Until the sewing manager has created the first thread there is
// no rope to follow: the head waits on dot 1.
#include "game/Sewing/Play/SewingNeedle1.h"

#include <boost/describe/class.hpp>

namespace Sewing {

class StarChainNeedle : public SewingNeedle1 {
public:
    // The active stitch is pulled by its ForcedTryPullTight(false), then redrawn, its rope
    // solved and the head put back onto the rope's end.
    void TryPullTight() override;
    // Does nothing: the head is not snapped onto a reached dot.
    void Apply(const SewingHole& hole) override;
    // The dot-to-dot camera's pan (x, y); none without that camera.
    glm::vec2 DragOffset() const override;

protected:
    void Start() override;

    BOOST_DESCRIBE_CLASS(StarChainNeedle, (SewingNeedle1), (), (), ())
};

}  // namespace Sewing
