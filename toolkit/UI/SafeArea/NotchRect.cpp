/*
 * Pins a rectangle to the top edge of its canvas and sets its height from the notch, converting
 * screen pixels to canvas units. Awake finds both rectangles and fixes the pivot and anchors that
 * the offsets in ApplySafeArea rely on; Update then reapplies when the pixel height differs from
 * the stored one. The two static helpers keep no state and also serve TopShiftForNotch.
 */
#include "toolkit/UI/SafeArea/NotchRect.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "platform/ui/Core/Canvas.h"
#include "toolkit/UI/SafeArea/ScreenSettings.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace KestruneTools::UI {

engine::Ref<ui::RectTransform> NotchRect::ParentCanvasRect(const engine::Component& c, const char* className) {
    engine::Transform* parent = c.transform().parent();
    if (parent)
        if (ui::Canvas* canvas = parent->gameObject().GetComponent<ui::Canvas>())
            return canvas->GetComponent<ui::RectTransform>();
    // Reached both without a parent and with a parent that has no canvas; the root canvas below is
    // a fallback, so the error is logged even when that one is found.
    engine::Log::Error("{0} on {1} needs a canvas on its parent object", className, c.name());
    if (ui::Canvas* root = ui::Canvas::GetRootCanvas(c.transform())) return root->GetComponent<ui::RectTransform>();
    return nullptr;
}

float NotchRect::CanvasUnitsPerPixel(const ui::RectTransform& canvasRect) {
    // A canvas 1080 units high on a 2160 pixel screen gives 0.5. A zero screen height makes the
    // quotient infinite or NaN, which becomes 0.
    const float k = canvasRect.rect().height / static_cast<float>(engine::Application::screenHeight());
    return std::isfinite(k) ? k : 0.0f;
}

float NotchRect::notchHeight() const {
    return additionalHeight + notchHeightCoef * static_cast<float>(ScreenSettings::notchHeight());
}

void NotchRect::Awake() {
    canvasRect = ParentCanvasRect(*this, "NotchRect");
    rect = GetComponent<ui::RectTransform>();
    if (!rect) {
        engine::Log::Error("NotchRect on {0} needs a RectTransform on its object", name());
        return;
    }
    rect->pivot = {0.5f, 1.0f};
    rect->anchorMin = {0.0f, 1.0f};
    rect->anchorMax = {1.0f, 1.0f};
    transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform().SetLocalScale(glm::vec3(1.0f));
    ApplySafeArea();
}

void NotchRect::Update() {
    if (shownNotchHeight != notchHeight()) ApplySafeArea();
}

void NotchRect::ApplySafeArea() {
    if (!rect || !canvasRect) return;
    shownNotchHeight = notchHeight();
    float s = shownNotchHeight * CanvasUnitsPerPixel(*canvasRect);
    if (!std::isfinite(s)) s = 0;
    // Both anchors lie on the top edge, so -s sets the bottom edge s units below it: 90 pixels at
    // 0.5 units each give a strip of 45.
    rect->SetOffsetMin({0, -s});
    rect->SetOffsetMax({0, 0});
}

}  // namespace KestruneTools::UI
