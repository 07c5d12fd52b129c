/*
 * Advances a spinner each frame by turning its image and moving its fill amount.
 */
#include "toolkit/UI/InternetProgressView.h"

#include "platform/engine/Time/Time.h"
#include "platform/ui/Core/Image.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace KestruneTools::UI {

float InternetProgressView::NextFill(float fill, float dt, float speed) {
    // The fraction is kept when the fill wraps: 0.9 after 0.5 s at speed 90 gives 1.025, hence
    // 0.025.
    float next = std::fmod(fill + dt * speed / 360.0f, 1.0f);
    if (!std::isfinite(next)) return 0.0f;
    if (next < 0.0f) next += 1.0f;      // a negative speed runs backwards, still inside [0, 1)
    return next >= 1.0f ? 0.0f : next;  // -tiny + 1 rounds to 1 in single precision
}

void InternetProgressView::Update() {
    if (!pic) return;
    const float dt = engine::Time::unscaledDeltaTime();
    engine::Transform& t = pic->transform();
    const float degrees = speed1 * dt;
    // Each turn multiplies the last rotation, so one non-finite angle would spoil all later ones.
    if (std::isfinite(degrees))
        t.SetLocalRotation(t.localRotation() * glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
    pic->fillAmount = NextFill(pic->fillAmount, dt, speed2);
}

}  // namespace KestruneTools::UI
