#pragma once
// The money won, counted up: ShowingReward plays the tween once and, over `duration` real
// seconds, shows reward x p for the progress p from 0 to 1 (ending exactly on the reward),
// then waits for the tween to end. The routine holds the view by engine::Ref and stops when it
// is gone.
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/Routine.h"
#include "platform/ui/Core/Label.h"
#include "toolkit/UI/Tweens/TweenInTime.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::ECSGame::Levels {

class GainedRewardView : public engine::Component {
public:
    // Values of the template.
    engine::Ref<ui::Label> rewardText;
    engine::Ref<UI::TweenInTime> tween;  // may be absent
    float duration = 0.5f;

    // rewardText = the reward with thousands suffixes.
    void SetReward(double reward);
    void PlayTween();
    // Await from a routine.
    engine::Routine ShowingReward(double reward) { return ShowingRewardOf(engine::Ref<GainedRewardView>(this), reward); }
    static engine::Routine ShowingRewardOf(engine::Ref<GainedRewardView> view, double reward);

    BOOST_DESCRIBE_CLASS(GainedRewardView, (engine::Component), (rewardText, tween, duration), (), ())
};

}  // namespace KestruneTools::ECSGame::Levels
