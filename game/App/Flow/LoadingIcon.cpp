/*
 * Derives the spinner's look from the engine's clock: Update folds the time into a fill and
 * compares it with the last frame's fill to see whether the ring is emptying.
 */
#include "game/App/Flow/LoadingIcon.h"

#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "platform/ui/Core/Image.h"

#include <cmath>

namespace Brodix::UI {

// Folds time into a triangle wave of period 2: 2.5 leaves 0.5 and gives 0.5, while 1.25 gives 2 -
// 1.25 = 0.75. A time that is not finite gives 0.
float LoadingIcon::PingPong(float t) {
    if (!std::isfinite(t)) return 0.0f;
    const float m = std::fmod(std::fabs(t), 2.0f);
    return m <= 1.0f ? m : 2.0f - m;
}

void LoadingIcon::Awake() { image = gameObject().GetComponent<ui::Image>(); }

void LoadingIcon::Update() {
    ui::Image* img = image.get();
    if (!img) return;
    fillValue = PingPong(engine::Time::time());
    if (fillValue < lastFillValue) {
        transform().SetLocalEulerAngles({0.0f, 0.0f, fillValue * 360.0f});
    } else {
        transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    img->fillAmount = fillValue;
    lastFillValue = fillValue;
}

}  // namespace Brodix::UI
