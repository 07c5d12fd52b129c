/*
 * Counts a reward up on a label while a tween plays, then waits for that tween. The label is
 * rewritten on each progress step; a reward of 200 reads 50 at p = 0.25.
 */
#include "toolkit/ECSGame/Levels/GainedRewardView.h"

#include "platform/engine/Scene/RoutineWait.h"
#include "toolkit/core/Time/AsyncUtils.h"
#include "toolkit/core/Utils/NumberFormat.h"

#include <functional>

namespace KestruneTools::ECSGame::Levels {

void GainedRewardView::SetReward(double reward) {
    if (ui::Label* label = rewardText.get()) label->SetText(Utils::ToStringWithSuffixes(reward));
}

void GainedRewardView::PlayTween() {
    if (UI::TweenInTime* t = tween.get()) t->SetEnabled(true);
}

// Static with a Ref parameter, so the coroutine frame keeps its own handle and does not rely on
// `this` after a wait.
engine::Routine GainedRewardView::ShowingRewardOf(engine::Ref<GainedRewardView> view, double reward) {
    if (!view) co_return;
    engine::Ref<UI::TweenInTime> tween = view->tween;
    if (UI::TweenInTime* t = tween.get()) t->PlayOnce();
    std::function<void(float)> onProgress = [view, reward](float p) {
        if (GainedRewardView* v = view.get()) v->SetReward(reward * p);
    };
    co_await AsyncUtils::SecondsWithProgress(view->duration, onProgress, true);
    // A tween that is absent or destroyed meanwhile ends the wait at once.
    engine::RoutineWait tweenDone = engine::WaitWhile([tween] { return tween && tween->enabled; });
    co_await tweenDone;
}

}  // namespace KestruneTools::ECSGame::Levels
