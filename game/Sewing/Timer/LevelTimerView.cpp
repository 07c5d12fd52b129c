/*
 * Turns the share of time left into the fill of the bar's image, if one is assigned.
 */
#include "game/Sewing/Timer/LevelTimerView.h"

#include "platform/engine/Scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Brodix {

void LevelTimerView::Start() { gameObject().SetActive(false); }

void LevelTimerView::OnUpdate(float progress) {
    if (ui::Image* image = _progressImage.get()) {
        // NaN needs its own test because std::clamp would pass it through.
        image->fillAmount = std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f);
    }
}

}  // namespace Brodix
