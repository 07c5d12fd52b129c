/*
 * Runs the bonus countdown frame by frame and pushes the remaining share to the bar whenever one
 * exists. Reset refills the time but leaves the on and ended flags alone, so a Reset after the end
 * does not start it again.
 */
#include "game/Sewing/Timer/LevelTimer.h"

#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Timer/LevelTimerView.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"

namespace Brodix {

void LevelTimer::Reset() {
    maxTime_ = static_cast<float>(GameConfig::Current().bonusLevelInterruptionTime);
    timeLeft_ = maxTime_;
    if (LevelTimerView* view = LevelTimerView::instance()) view->OnUpdate(1.0f);
}

void LevelTimer::Start() {
    if (LevelTimerView::instance()) LevelTimerView::Show(true);
    Reset();
}

void LevelTimer::Update() {
    if (!isOn_ || ended_) return;
    timeLeft_ -= engine::Time::deltaTime();
    // The last frame can push the share below zero; the view clamps it.
    if (LevelTimerView* view = LevelTimerView::instance()) view->OnUpdate(Progress());
    if (timeLeft_ > 0.0f) return;
    ended_ = true;
    OnTimerEnd.Invoke();
    isOn_ = false;
    engine::Destroy(this);
}

void LevelTimer::OnDestroy() {
    if (LevelTimerView::instance()) LevelTimerView::Show(false);
}

}  // namespace Brodix
