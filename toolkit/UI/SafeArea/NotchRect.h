#pragma once
// A strip along the top edge of its canvas exactly as tall as the notch (in canvas units):
// a backdrop for the notch area, or a place for UI that belongs beside the camera. Its parent
// object carries the canvas.
//
// At creation it takes over its own rectangle (pivot at the top centre, anchored to the top
// edge across the full width, no rotation, scale 1) and applies itself; then each frame it
// applies itself again only when the notch height in pixels changed. A screen of height 0 gives
// a strip of height 0.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Core/RectTransform.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::UI {

class NotchRect : public engine::Component {
public:
    // Values of the template.
    float additionalHeight = 0;  // pixels added to the device's notch
    float notchHeightCoef = 1;   // times the device's notch

    float shownNotchHeight = -1;  // pixels, as last applied
    engine::Ref<ui::RectTransform> canvasRect;
    engine::Ref<ui::RectTransform> rect;

    // additionalHeight + notchHeightCoef x ScreenSettings::notchHeight(), in pixels.
    float notchHeight() const;
    void ApplySafeArea();

    // The rectangle of the canvas on `c`'s parent object. Without one (logged as an error) the
    // rectangle of the root canvas above `c`, or null when there is none.
    static engine::Ref<ui::RectTransform> ParentCanvasRect(const engine::Component& c, const char* className);
    // canvas units per screen pixel of height; 0 when the screen or canvas has no height.
    static float CanvasUnitsPerPixel(const ui::RectTransform& canvasRect);

protected:
    void Awake() override;
    void Update() override;

    BOOST_DESCRIBE_CLASS(NotchRect, (engine::Component), (additionalHeight, notchHeightCoef), (), ())
};

}  // namespace KestruneTools::UI
