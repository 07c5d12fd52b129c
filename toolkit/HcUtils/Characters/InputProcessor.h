#pragma once
// Turns the tracked pointers of the TouchesManager into swipes, one per touch: each frame the
// active pointer (the mouse when tracked, else finger 0) that moved more than `minDistance`
// screen pixels during its last update gives `lastSwipe` (see SwipeProcessing), after which
// that touch is used up until it is lifted, also when its movement was no clear direction.
// Routines wait for a swipe or for no touch:
//   co_await HcUtils::InputProcessor::instance()->AwaitSwipe(HcUtils::InputProcessor::SwipeType::Up);
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/Routine.h"
#include "toolkit/Input/Touch.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <glm/vec2.hpp>

#include <memory>

namespace HcUtils {

class InputProcessor : public KestruneTools::ComponentHasInstance<InputProcessor> {
public:
    enum class SwipeType { None = 0, Up = 1, Down = 2, Right = 3, Left = 4 };

    // Values of the template.
    float minDistance = 10.0f;  // screen pixels in one update

    // State.
    std::shared_ptr<KestruneTools::Touch> usedTouch;  // the touch that already gave its swipe
    SwipeType lastSwipe = SwipeType::None;

    // The pointer followed this frame; null when none.
    const std::shared_ptr<KestruneTools::Touch>& ActiveTouch() const { return activeTouch_; }

    // Null when the touches manager tracks nothing; else the mouse pointer (-1) when tracked,
    // else finger 0 when tracked, else null. Creates the manager on first use.
    static std::shared_ptr<KestruneTools::Touch> GetActiveTouch();
    // The active pointer's screen position over the screen size, minus 0.5 on each axis;
    // (0, 0) without one (or without a screen size).
    glm::vec2 GetScreenCenterOffset() const;
    // r = |dy / dx| (dx 0 read as 0.001): Up when dy > 0 and r > 0.7, Down when dy < 0 and
    // r > 0.7, Right when dx > 0 and r < 0.3, Left when dx < 0 and r < 0.3, else None. Screen y
    // grows upwards.
    static SwipeType SwipeProcessing(glm::vec2 delta);

    // Complete on the first frame check where lastSwipe equals `swipeType` (or no pointer is
    // active), then set lastSwipe to None. They also complete when this processor is gone.
    engine::Routine AwaitSwipe(SwipeType swipeType);
    engine::Routine AwaitNoTouch();

    // What Update runs.
    void Process();

protected:
    void Update() override { Process(); }

private:
    static engine::Routine AwaitSwipeOf(engine::Ref<InputProcessor> self, SwipeType swipeType);
    static engine::Routine AwaitNoTouchOf(engine::Ref<InputProcessor> self);

    std::shared_ptr<KestruneTools::Touch> activeTouch_;

    BOOST_DESCRIBE_CLASS(InputProcessor, (), (minDistance), (), ())
};
BOOST_DESCRIBE_ENUM(InputProcessor::SwipeType, None, Up, Down, Right, Left)

}  // namespace HcUtils
