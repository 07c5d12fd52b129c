/*
 * Moves the button between its hidden, offered and used states. Awake leaves the object inactive,
 * ShowUsed picks a face and activates it, and Update counts an offer down until Disable animates
 * it away. The button's transform and the spark carry endless tweens, so each change of state
 * stops the old ones before it sets scales or starts new ones.
 */
#include "game/App/Level/BrodixPopupHintButton.h"

#include "game/App/Level/LevelLinks.h"
#include "game/Sewing/Config/GameConfig.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TargetTweens.h"

#include <algorithm>

namespace Brodix {

float BrodixPopupHintButton::Duration() { return static_cast<float>(GameConfig::Current().popupHintDuration); }

void BrodixPopupHintButton::Awake() {
    CoreGameTopButton::Awake();
    instance_ = engine::Ref<BrodixPopupHintButton>(this);
    // Kept because every offer moves the spark away from here and the next one must start from the
    // same place.
    if (engine::Transform* spark = _spark.get()) _startSparkPosition = spark->localPosition();
    _awaken = true;
    if (ui::Button* used = _usedButton.get()) used->onClick.Add(engine::Ref<BrodixPopupHintButton>(this), [this] { ExecuteAction(); });
    gameObject().SetActive(false);
}

void BrodixPopupHintButton::OnDestroy() {
    if (instance_.get() == this) instance_.reset();
}

void BrodixPopupHintButton::OnDisable() { StopTweens(); }

void BrodixPopupHintButton::StopTweens() {
    // The pulse and the spark's rise loop without end, so they have to be killed explicitly; the
    // spark is a tween target of its own.
    tween::TweenManager::Instance().Kill(&transform());
    if (engine::Transform* spark = _spark.get()) tween::TweenManager::Instance().Kill(spark);
}

void BrodixPopupHintButton::ShowUsed(bool used) {
    SetActive(_unUsedParent, !used);
    SetActive(_usedParent, used);
    gameObject().SetActive(true);
    engine::Transform& t = transform();
    if (used) {
        // The used face has no time limit: with ticking off, Update neither empties the ring nor
        // closes the button.
        _isTicking = false;
        StopTweens();
        t.SetLocalScale(glm::vec3(1.0f));
        if (engine::Transform* spark = _spark.get()) spark->gameObject().SetActive(false);
        return;
    }
    _elapsedTime = 0.0f;
    StopTweens();
    t.SetLocalScale(glm::vec3(0.7f));
    engine::Ref<engine::Transform> self(&t);
    // The scale goes from 0.7 to 1.2 in 0.2 s, settles at 1.0 in 0.4 s, then swings between 1.0
    // and 1.1, 0.5 s each way, until killed. Each step tests the reference because the transform
    // may be gone by then.
    tween::TargetTweens::Scale(t, 1.2f, 0.2f)->OnComplete([self] {
        if (!self) return;
        tween::TargetTweens::Scale(*self, 1.0f, 0.4f)->OnComplete([self] {
            if (!self) return;
            tween::TargetTweens::Scale(*self, 1.1f, 0.5f)->SetLoops(-1, tween::LoopType::Yoyo);
        });
    });
    if (engine::Transform* spark = _spark.get()) {
        if (engine::Transform* parent = spark->parent()) parent->gameObject().SetActive(true);
        spark->gameObject().SetActive(true);
        spark->SetLocalPosition(_startSparkPosition);
        glm::vec3 end = _startSparkPosition;
        end.y = 1.0f;
        tween::TargetTweens::MoveLocal(*spark, end, 2.0f)->SetLoops(-1, tween::LoopType::Restart);
    }
    if (ui::Image* ring = _progressImage.get()) ring->fillAmount = 1.0f;
    _isTicking = true;
}

void BrodixPopupHintButton::Update() {
    if (!_isTicking) return;
    _elapsedTime += engine::Time::deltaTime();
    const float duration = Duration();
    // With a duration of 10 s and 2.5 s elapsed the share is 0.25 and the ring stands at 0.75. A
    // duration of zero or less skips the division, gives 1 and ends the offer in this same update.
    const float share = duration > 0.0f ? std::clamp(_elapsedTime / duration, 0.0f, 1.0f) : 1.0f;
    if (ui::Image* ring = _progressImage.get()) ring->fillAmount = 1.0f - share;
    if (_elapsedTime >= duration) Disable();
}

void BrodixPopupHintButton::Disable() {
    // Cleared first, or Update would call Disable again on each frame of the closing animation,
    // which lasts 0.3 s (up to 1.2, then down to 0.2) before the object goes inactive.
    _isTicking = false;
    StopTweens();
    if (engine::Transform* spark = _spark.get()) spark->gameObject().SetActive(false);
    engine::Transform& t = transform();
    t.SetLocalScale(glm::vec3(1.0f));
    engine::Ref<BrodixPopupHintButton> self(this);
    tween::TargetTweens::Scale(t, 1.2f, 0.2f)->OnComplete([self] {
        if (!self) return;
        tween::TargetTweens::Scale(self->transform(), 0.2f, 0.1f)->OnComplete([self] {
            if (self) self->gameObject().SetActive(false);
        });
    });
}

void BrodixPopupHintButton::Click() {
    CoreGameTopButton::Click();
    services::SdkCallback<bool> done{this, [this](bool success) {
                                         if (success) {
                                             ExecuteAction();
                                         } else {
                                             Disable();
                                         }
                                     }};
    // A hint already used on this level takes the success path at once, without a video.
    if (LevelLinks::TipUsedOnThisLevel()) {
        done.Run(true);
        return;
    }
    LevelLinks::Rewarded(std::move(done), AdPlacement::core_pupup_hint_rv);
}

void BrodixPopupHintButton::ExecuteAction() {
    // The hint is registered before the screen flow's step runs. Presses of _usedButton arrive
    // here directly, bypassing Click and its video.
    LevelLinks::UseTip(true);
    LevelLinks::Call(LevelLinks::hintUsedStep, "the screen flow's hint step");
}

}  // namespace Brodix
