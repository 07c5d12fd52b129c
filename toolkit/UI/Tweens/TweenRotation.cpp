/*
 * Writes local Euler angles eased by smoothstep: p 0.25 gives s = 0.0625 * 2.5, about 0.16.
 */
#include "toolkit/UI/Tweens/TweenRotation.h"

#include <algorithm>

namespace KestruneTools::UI {

void TweenRotation::OnProgress(float progress) {
    if (!tgt) return;
    const float p = std::clamp(progress, 0.0f, 1.0f);
    const float s = p * p * (3 - 2 * p);
    tgt->SetLocalEulerAngles(angleStart + (angleEnd - angleStart) * s);
}

}  // namespace KestruneTools::UI
