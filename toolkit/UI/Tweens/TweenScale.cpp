/*
 * Writes one uniform scale per progress: tgtScale 1.5 at p 0.5 gives 1.25.
 */
#include "toolkit/UI/Tweens/TweenScale.h"

#include <algorithm>

namespace KestruneTools::UI {

void TweenScale::OnProgress(float progress) {
    if (!tgt) return;
    const float p = std::clamp(progress, 0.0f, 1.0f);
    tgt->SetLocalScale(glm::vec3(1 + p * (tgtScale - 1)));
}

}  // namespace KestruneTools::UI
