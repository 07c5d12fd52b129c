/*
 * Animates one dot's scale through three phases: growing to a target, pulsing around it and going
 * out. One tween handle serves all three, so StopLight ends whichever is running before SetLight
 * or HideLight starts another. The visible flag records the latest request, and the completion
 * callbacks check it before they act.
 */
#include "game/Sewing/SewChain/HoleLighter.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TargetTweens.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace Sewing {

void HoleLighter::Awake() {
    // An empty first slot counts as no dot at all, and the search includes inactive children, so a
    // dot that starts hidden is still found.
    if (lightDots.empty() || !lightDots.front()) {
        if (auto* sprite = gameObject().GetComponentInChildren<render::SpriteRenderer>(true))
            lightDots = {engine::Ref<engine::SceneObject>(&sprite->gameObject())};
    }
    if (!lightDots.empty() && lightDots.front()) lightDots.front()->transform().SetLocalScale(glm::vec3(startScale));
}

void HoleLighter::OnDestroy() { StopLight(); }

glm::vec3 HoleLighter::Position() const { return transform().position(); }

engine::SceneObject* HoleLighter::Dot() {
    engine::SceneObject* dot = lightDots.empty() ? nullptr : lightDots.front().get();
    if (!dot && !reportedMissing_) {
        reportedMissing_ = true;
        engine::Log::Error("hole lighter {0} has no light dot", name());
    }
    return dot;
}

void HoleLighter::StopLight() {
    // The pulse loops without end, so dropping the handle alone would not stop it.
    if (lightTween) lightTween->Kill();
    lightTween.reset();
    pulsing_ = false;
}

void HoleLighter::SetLight(float value, bool isRelative) {
    lightVisible = true;
    engine::SceneObject* dot = Dot();
    StopLight();
    // With the default range 0.3..0.9 a relative value of 0.5 becomes 0.3 + 0.5 x 0.6 = 0.6. An
    // absolute value is used unclamped.
    if (isRelative) value = lightMinScale + std::clamp(value, 0.0f, 1.0f) * (lightMaxScale - lightMinScale);
    target_ = value;
    if (!dot) return;
    // HideLight leaves the dot inactive, so lighting it again has to switch it back on.
    dot->SetActive(true);
    engine::Ref<HoleLighter> self(this);
    lightTween = tween::TargetTweens::Scale(dot->transform(), value, lightScaleDelay);
    tween::TargetTweens::Bind(*lightTween, *this);
    lightTween->OnComplete([self, value] {
        if (HoleLighter* lighter = self.get(); lighter && lighter->lightVisible) lighter->StartPulse(value);
    });
}

void HoleLighter::StartPulse(float value) {
    engine::SceneObject* dot = Dot();
    if (!dot) return;
    const float spread = lightScalePulseDelayThreshold;
    // With the defaults a half pulse lasts between 0.3 and 0.7 s; the floor at zero covers a
    // spread larger than the delay.
    const float half = std::max(0.0f, lightScalePulseDelay + engine::Random::Range(-spread, spread));
    lightTween = tween::TargetTweens::Scale(dot->transform(), value * lightScalePulse, half);
    // Yoyo runs the scale back and forth between where the growth ended and the pulse peak, such
    // as 0.6 and 0.72.
    lightTween->SetLoops(-1, tween::LoopType::Yoyo);
    tween::TargetTweens::Bind(*lightTween, *this);
    pulsing_ = true;
}

void HoleLighter::HideLight() {
    if (!lightVisible) return;
    lightVisible = false;
    StopLight();
    engine::SceneObject* dot = Dot();
    if (!dot) return;
    // The swell starts from the scale the dot has now, not from the target, so hiding in
    // mid-growth or mid-pulse does not jump: a dot at 0.5 swells to 0.6.
    const float swell = dot->transform().localScale().x * lightHideScaleUp;
    auto sequence = tween::TweenManager::Instance().NewSequence();
    sequence->Append(tween::TargetTweens::Scale(dot->transform(), swell, lightHideScaleUpDelay));
    sequence->Append(tween::TargetTweens::Scale(dot->transform(), 0.0f, lightHideScaleDownDelay));
    engine::Ref<engine::SceneObject> dotRef(dot);
    engine::Ref<HoleLighter> self(this);
    sequence->AppendCallback([dotRef, self] {
        HoleLighter* lighter = self.get();
        // A light lit again while it went out stays on.
        if (engine::SceneObject* d = dotRef.get(); d && lighter && !lighter->lightVisible) d->SetActive(false);
    });
    tween::TargetTweens::Bind(*sequence, *this);
    // Storing the fade as the current tween lets a later SetLight cancel it.
    lightTween = sequence;
}

}  // namespace Sewing
