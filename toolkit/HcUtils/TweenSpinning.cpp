/*
 * Adds one frame's turn to the target's current angles, so the rotation builds up from call to
 * call.
 */
#include "toolkit/HcUtils/TweenSpinning.h"

#include "platform/engine/Time/Time.h"

#include <cmath>

namespace HcUtils {
namespace {

float Normalise360(float degrees) {
    if (!std::isfinite(degrees)) return 0.0f;
    float d = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input: -390 leaves -30, which becomes 330 here.
    if (d < 0.0f) d += 360.0f;
    return d;
}

}  // namespace

void TweenSpinning::OnProgress(float) {
    engine::Transform* t = target.get();
    if (!t) return;
    const glm::vec3 e = t->eulerAngles();
    const glm::vec3 now{Normalise360(e.x), Normalise360(e.y), Normalise360(e.z)};
    t->SetEulerAngles(now + rotation * engine::Time::deltaTime());
}

}  // namespace HcUtils
