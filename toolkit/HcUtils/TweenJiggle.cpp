/*
 * Places the target at an absolute offset from the position saved in Awake, so repeated steps do
 * not add up.
 */
#include "toolkit/HcUtils/TweenJiggle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace HcUtils {

void TweenJiggle::Awake() {
    TweenInTime::Awake();
    if (engine::Transform* t = target.get()) startPosition = t->position();
}

void TweenJiggle::OnProgress(float p) {
    engine::Transform* t = target.get();
    if (!t) return;
    if (easeOut) p = std::sin(p * std::numbers::pi_v<float> / 2.0f);
    // Wraps to a period of 2: 1.5 stays 1.5 and gives a = 0.5; 2.25 becomes 0.25 and gives a =
    // 0.25.
    const float wrapped = std::clamp(p - 2.0f * std::floor(p / 2.0f), 0.0f, 2.0f);
    const float a = 1.0f - std::fabs(wrapped - 1.0f);
    t->SetPosition(startPosition + jiggle * a);
}

}  // namespace HcUtils
