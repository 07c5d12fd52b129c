#pragma once
// An attention shake for buttons and icons: each cycle of `duration` starts with a short shake
// phase (the first idleTimeFraction of the cycle: the target swells to tgtActionScale and back
// while it wobbles about z by up to shakeAngle degrees) and rests in an idle phase (it breathes
// idleScaleLoops times up to tgtIdleScale, unrotated). Its progress is a sawtooth 0..1 per
// duration, not the base triangle. PlayOnce stops after 1 - idleTimeFraction of one cycle: the
// shake and most of the rest.
#include "platform/engine/Scene/Ref.h"
#include "toolkit/UI/Tweens/TweenInTime.h"

namespace KestruneTools::UI {

class TweenShake : public TweenInTime {
public:
    using TweenInTime::OnProgress;  // OnProgress(): applies the current progress
    engine::Ref<engine::Transform> tgt;  // its own transform when empty
    float tgtActionScale = 1.2f;
    float shakeAngle = 5;  // degrees
    float shakeSpeed = 10;
    float idleTimeFraction = 0.09f;
    float tgtIdleScale = 1.05f;
    int idleScaleLoops = 2;

    float GetProgress() const override;
    void PlayOnce() override;

    // 1 - |(t mod 2) - 1|: rises 0 to 1 and falls back to 0 over each 2 units of t.
    static float PingPong(float t);

protected:
    void OnProgress(float progress) override;

    BOOST_DESCRIBE_CLASS(TweenShake, (TweenInTime),
                         (tgt, tgtActionScale, shakeAngle, shakeSpeed, idleTimeFraction, tgtIdleScale, idleScaleLoops),
                         (), ())
};

}  // namespace KestruneTools::UI
