#pragma once
// Keeps a full-canvas rectangle out of the notch: the rectangle covers its root canvas with
// the notch side cut off by the notch height in canvas units, on the side the notch is on for
// the screen orientation (top in portrait, bottom upside down, left in landscape left, right in
// landscape right). Put the UI that must stay clear of the notch under it.
//
// At creation it takes over its own rectangle (pivot centred, anchors over the whole parent,
// no rotation, scale 1) and applies itself; then each frame it applies itself again only when
// the notch height, the screen height, the canvas size or the orientation differs from what it
// last applied. A screen of height 0 (or anything that makes the inset not a finite number)
// gives no inset.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Core/RectTransform.h"
#include "toolkit/core/Scene/ScreenOrientation.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::UI {

class SafeRect : public engine::Component {
public:
    // Values of the template.
    float additionalNotchHeight = 0;  // pixels added to the device's notch
    float notchHeightCoef = 1;        // times the device's notch

    // What the last application used.
    float shownNotchHeight = -1;
    float shownScreenHeight = -1;
    float shownCanvasHeight = -1;
    float shownCanvasWidth = -1;
    ScreenOrientation shownOrientation = ScreenOrientation::Portrait;

    engine::Ref<ui::RectTransform> canvasRect;  // the root canvas's rectangle
    engine::Ref<ui::RectTransform> rect;        // its own

    // additionalNotchHeight + notchHeightCoef x ScreenSettings::notchHeight(), in pixels.
    float notchHeight() const;
    void ApplySafeArea();

protected:
    void Awake() override;
    void Update() override;

    BOOST_DESCRIBE_CLASS(SafeRect, (engine::Component), (additionalNotchHeight, notchHeightCoef), (), ())
};

}  // namespace KestruneTools::UI
