/*
 * Splits each sawtooth cycle at idleTimeFraction into a wobbling swell and an unrotated rest,
 * writing both scale and rotation in either phase.
 */
#include "toolkit/UI/Tweens/TweenShake.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace KestruneTools::UI {

float TweenShake::PingPong(float t) {
    if (!std::isfinite(t)) return 0;
    float r = std::fmod(t, 2.0f);
    if (r < 0) r += 2;
    return 1 - std::fabs(r - 1);
}

float TweenShake::GetProgress() const {
    const float x = elapsed / duration;
    if (!std::isfinite(x)) return 0;  // no duration
    return x - std::trunc(x);
}

void TweenShake::PlayOnce() {
    // With the default 0.09 this is 0.91, so Update stops the tween once elapsed passes 0.91 of
    // the duration.
    loopsCount = 1 - idleTimeFraction;
    Restart();
}

void TweenShake::OnProgress(float p) {
    engine::Transform& t = tgt ? *tgt : transform();
    if (p > idleTimeFraction) {
        const float rest = 1 - idleTimeFraction;
        const float q = rest > 0 ? (p - idleTimeFraction) / rest : 0;
        const float a = std::clamp(PingPong(static_cast<float>(idleScaleLoops) * q), 0.0f, 1.0f);
        t.SetLocalScale(glm::vec3(1 + a * (tgtIdleScale - 1)));
        t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    } else {
        // The swell is 0 at both ends of this phase and scales the wobble too. With a fraction of
        // 0 or more, progress 0 lands here, so stopping leaves scale 1 and no rotation.
        const float q = idleTimeFraction > 0 ? p / idleTimeFraction : 0;
        const float a = std::clamp(PingPong(2 * q), 0.0f, 1.0f);
        t.SetLocalScale(glm::vec3(1 + a * (tgtActionScale - 1)));
        const float degrees = a * shakeAngle * std::cos(shakeSpeed * q);
        t.SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
    }
}

}  // namespace KestruneTools::UI
