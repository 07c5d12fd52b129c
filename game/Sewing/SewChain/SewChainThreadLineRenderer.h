#pragma once
// The thread renderer of an ordered-holes level: no stitch shows the thread's head sprite (the
// thread head alone marks the tip), and a finished stitch narrows towards its end hole, with
// its own start and end widths.
#include "game/Sewing/Play/SewingThreadLineRenderer.h"

#include <boost/describe/class.hpp>

namespace Sewing {

class SewChainThreadLineRenderer : public SewingThreadLineRenderer {
public:
    float _startWidth = 0.1f;  // widths of a finished stitch at its two ends
    float _endWidth = 0.1f;

    void Init(bool isFront) override;
    // With three width keys or more: key 1 goes, the new key 1 moves to (1, 0.5), and the
    // widths become _startWidth and _endWidth. Fewer keys: nothing changes.
    void ResetWidth() override;

    BOOST_DESCRIBE_CLASS(SewChainThreadLineRenderer, (SewingThreadLineRenderer), (_startWidth, _endWidth), (), ())
};

}  // namespace Sewing
