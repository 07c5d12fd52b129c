/*
 * Stretches a rectangle over its parent and pulls in the one side where the notch lies. Awake
 * looks up the root canvas and sets anchors that turn the offsets into plain insets from the
 * parent's edges. ApplySafeArea records the inputs it used in the shown fields, and Update
 * compares fresh readings with them to decide whether to run it again.
 */
#include "toolkit/UI/SafeArea/SafeRect.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "platform/ui/Core/Canvas.h"
#include "toolkit/UI/SafeArea/ScreenSettings.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace KestruneTools::UI {

float SafeRect::notchHeight() const {
    return additionalNotchHeight + notchHeightCoef * static_cast<float>(ScreenSettings::notchHeight());
}

void SafeRect::Awake() {
    if (ui::Canvas* canvas = ui::Canvas::GetRootCanvas(transform())) canvasRect = canvas->GetComponent<ui::RectTransform>();
    rect = GetComponent<ui::RectTransform>();
    if (!rect) {
        engine::Log::Error("SafeRect on {0} needs a RectTransform on its object", name());
        return;
    }
    // Setup goes on without a canvas: the anchors, rotation and scale are still set, but
    // ApplySafeArea returns early and leaves the offsets alone.
    if (!canvasRect) engine::Log::Error("SafeRect on {0} is not inside a canvas", name());
    rect->pivot = {0.5f, 0.5f};
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform().SetLocalScale(glm::vec3(1.0f));
    ApplySafeArea();
}

void SafeRect::Update() {
    if (!rect || !canvasRect) return;
    const ui::Rect canvas = canvasRect->rect();
    // An input that affects the inset must appear both here and among the values stored in
    // ApplySafeArea, or a change in it goes unnoticed.
    if (notchHeight() != shownNotchHeight || static_cast<float>(engine::Application::screenHeight()) != shownScreenHeight ||
        canvas.width != shownCanvasWidth || canvas.height != shownCanvasHeight ||
        ScreenSettings::orientation() != shownOrientation)
        ApplySafeArea();
}

void SafeRect::ApplySafeArea() {
    if (!rect || !canvasRect) return;
    const ui::Rect canvas = canvasRect->rect();
    shownNotchHeight = notchHeight();
    shownScreenHeight = static_cast<float>(engine::Application::screenHeight());
    shownCanvasWidth = canvas.width;
    shownCanvasHeight = canvas.height;
    shownOrientation = ScreenSettings::orientation();

    // Pixels to canvas units: 90 pixels on an 1800 pixel high screen with a canvas 900 units high
    // give 45. The height ratio is used in landscape too, where the inset runs along x.
    float h = shownNotchHeight * canvas.height / shownScreenHeight;
    if (!std::isfinite(h)) h = 0;
    // A positive minimum offset moves the left or bottom edge inwards, a negative maximum offset
    // the right or top edge. Each case writes both offsets, which clears the inset of the previous
    // orientation.
    switch (shownOrientation) {
        case ScreenOrientation::Portrait:
            rect->SetOffsetMin({0, 0});
            rect->SetOffsetMax({0, -h});
            break;
        case ScreenOrientation::PortraitUpsideDown:
            rect->SetOffsetMin({0, h});
            rect->SetOffsetMax({0, 0});
            break;
        case ScreenOrientation::LandscapeLeft:
            rect->SetOffsetMin({h, 0});
            rect->SetOffsetMax({0, 0});
            break;
        case ScreenOrientation::LandscapeRight:
            rect->SetOffsetMin({0, 0});
            rect->SetOffsetMax({-h, 0});
            break;
        // Other orientations keep the offsets already in place.
        default:
            break;
    }
}

}  // namespace KestruneTools::UI
