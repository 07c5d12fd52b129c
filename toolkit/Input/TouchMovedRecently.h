#pragma once
// Tells whether the current press, or one that ended moments ago, was a drag rather than a
// tap: a press becomes a drag once the pointer has gone further than `dragThreshold` (a
// fraction of the screen's shorter side) from where it went down, and `movedRecently` stays
// true for `delayAfterDragging` seconds of game time after a drag ends. The pointer is the
// first finger, or the mouse (button 0) when no finger is down.
//   if (TouchMovedRecently::instance() && TouchMovedRecently::instance()->movedRecently()) return;
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <limits>

namespace KestruneTools {

class TouchMovedRecently : public ComponentHasInstance<TouchMovedRecently> {
public:
    // Values of the template.
    float dragThreshold = 0.03f;       // of the screen's shorter side
    float delayAfterDragging = 0.2f;   // seconds

    // State.
    glm::vec3 tapStartPos{0.0f};
    bool inTap = false;
    float dragThresholdPxSqr = 0.0f;  // set before the first frame
    bool inDraggingTap = false;
    // Game time when the last drag ended; no drag has ended before the first one.
    float draggingTapFinishTime = -std::numeric_limits<float>::infinity();

    bool movedRecently() const;

protected:
    void Start() override;
    void Update() override;

    BOOST_DESCRIBE_CLASS(TouchMovedRecently, (), (dragThreshold, delayAfterDragging), (), ())
};

}  // namespace KestruneTools
