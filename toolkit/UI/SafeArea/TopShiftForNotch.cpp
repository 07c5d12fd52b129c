/*
 * Stretches a rectangle over its parent and lowers its top edge by the notch height. Awake sets
 * anchors and zero offsets, and Start and Update both go through ApplySafeArea, which writes only
 * when the height differs from the stored one.
 */
#include "toolkit/UI/SafeArea/TopShiftForNotch.h"

#include "platform/base/Log.h"
#include "toolkit/UI/SafeArea/NotchRect.h"
#include "toolkit/UI/SafeArea/ScreenSettings.h"

#include <glm/gtc/quaternion.hpp>

namespace KestruneTools::UI {

void TopShiftForNotch::Awake() {
    canvasRect = NotchRect::ParentCanvasRect(*this, "TopShiftForNotch");
    rect = GetComponent<ui::RectTransform>();
    if (!rect) {
        engine::Log::Error("TopShiftForNotch on {0} needs a RectTransform on its object", name());
        return;
    }
    // Covers the parent exactly.
    rect->pivot = {0.5f, 0.5f};
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform().SetLocalScale(glm::vec3(1.0f));
    // Zero offsets match the initial shownNotchHeight of 0, so a screen without a notch needs no
    // later write.
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
}

void TopShiftForNotch::Start() {
    if (rect) startSize = rect->sizeDelta;
    ApplySafeArea();
}

void TopShiftForNotch::Update() { ApplySafeArea(); }

void TopShiftForNotch::ApplySafeArea() {
    if (!rect || !canvasRect) return;
    const float h = NotchRect::CanvasUnitsPerPixel(*canvasRect) * static_cast<float>(ScreenSettings::notchHeight());
    // The value compared is already in canvas units, so a change of canvas scale triggers a
    // rewrite as well as a change of notch.
    if (h == shownNotchHeight) return;
    shownNotchHeight = h;
    rect->SetOffsetMax({0, -h});
}

}  // namespace KestruneTools::UI
