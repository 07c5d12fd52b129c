/*
 * Runs the shine's sweep and its repeat timer. Play and the timer both go through Sweep, which
 * starts from the position saved in Awake, so repeated sweeps do not drift.
 */
#include "game/App/Level/UISpark.h"

#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "platform/tween/TargetTweens.h"

namespace Brodix {

void UISpark::Awake() {
    // A rectangle's local x and y follow its anchored position, so the local position serves
    // both rectangles and plain transforms.
    if (engine::Transform* t = _moveParent.get()) _startPosition = t->localPosition();
}

void UISpark::Play() {
    gameObject().SetActive(true);
    elapsed = 0.0f;
    Sweep();
}

void UISpark::Stop() { gameObject().SetActive(false); }

void UISpark::Sweep() {
    engine::Transform* t = _moveParent.get();
    if (!t) return;
    tween::TweenManager::Instance().Kill(t);
    t->SetLocalPosition(_startPosition);
    const glm::vec3 right = t->localRotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    auto move = tween::TargetTweens::MoveLocal(*t, _startPosition + right * _distance, _duration);
    engine::Ref<UISpark> self(this);
    // The Ref lets the completion find out that the spark is gone. _loop is read when the sweep
    // ends, so a change made midway counts.
    move->OnComplete([self] {
        if (UISpark* spark = self.get(); spark && !spark->_loop) spark->Stop();
    });
}

void UISpark::Update() {
    if (!_loop) return;
    elapsed += engine::Time::deltaTime();
    // With the default delay of 5 s and duration of 1 s the shine rests for 4 s; a delay shorter
    // than the duration cuts each sweep off.
    if (elapsed >= _delay) {
        Sweep();
        elapsed = 0.0f;
    }
}

}  // namespace Brodix
