/*
 * Steps the scale linearly towards its target each frame.
 */
#include "toolkit/UI/Effects/ButtonScale.h"

#include "platform/engine/Time/Time.h"

#include <cmath>

namespace KestruneTools::UI {

void ButtonScale::Update() {
    const float step = speed * engine::Time::deltaTime();
    const float diff = targetScale - currScale;
    // A remainder within one step snaps to the target, so the scale does not swing back and forth
    // around it.
    if (std::fabs(diff) <= step || !std::isfinite(step)) currScale = targetScale;
    else currScale += diff > 0 ? step : -step;
    transform().SetLocalScale(glm::vec3(currScale));
}

}  // namespace KestruneTools::UI
