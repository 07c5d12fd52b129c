#include "toolkit/DebugTools/Panel/LanscapeDebugPanelView.h"

#include "platform/engine/Scene/Application.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/ui/Core/Mask.h"
#include "toolkit/UI/SafeArea/ScreenSettings.h"

#include <algorithm>

namespace KestruneTools {

void LanscapeDebugPanelView::Init(engine::Transform& root) {
    for (ui::Mask* mask : root.gameObject().GetComponentsInChildren<ui::Mask>(true)) mask->SetEnabled(false);
}

void LanscapeDebugPanelView::OnEnable() {
    const int w = engine::Application::screenWidth(), h = engine::Application::screenHeight();
    if (!rotated && w >= h) Rotate();
}

void LanscapeDebugPanelView::Rotate() {
    rotated = true;
    if (engine::Component* s = safeRect.get()) s->SetEnabled(false);
    const float W = static_cast<float>(engine::Application::screenWidth());
    const float H = static_cast<float>(engine::Application::screenHeight());
    // The notch is never more than the screen's width.
    notch_ = std::clamp(static_cast<float>(UI::ScreenSettings::notchHeight()), 0.0f, W);
    const float N = notch_;
    rotationDegrees = 90.0f;
    offsetMax = {H / 2 + N / 2, (W - N) / 2};
    offsetMin = {N / 2 - H / 2, -(W - N) / 2};
}

glm::vec2 LanscapeDebugPanelView::pageSize() const {
    const float W = static_cast<float>(engine::Application::screenWidth());
    const float H = static_cast<float>(engine::Application::screenHeight());
    if (!rotated) return {W, H};
    return {H, std::max(0.0f, W - notch_)};
}

// Turned +90 degrees (counter-clockwise on the screen): the page's top edge lies along the
// screen's left edge, after the notch strip, and the page's left edge along the screen's bottom.
glm::vec2 LanscapeDebugPanelView::Turn(glm::vec2 p) const {
    if (!rotated) return p;
    const float H = static_cast<float>(engine::Application::screenHeight());
    return {notch_ + p.y, H - p.x};
}

glm::vec2 LanscapeDebugPanelView::Unturn(glm::vec2 s) const {
    if (!rotated) return s;
    const float H = static_cast<float>(engine::Application::screenHeight());
    return {H - s.y, s.x - notch_};
}

}  // namespace KestruneTools
