#pragma once
// A rectangle that covers its parent with its top edge moved down by the notch (the device's
// notch height in canvas units, no coefficient): a top bar under it is never hidden by the
// notch. Its parent object carries the canvas.
//
// At creation it stretches its rectangle over its parent (pivot centred, anchors over the
// whole parent, no rotation, scale 1, no offsets); before its first frame it applies itself,
// and every frame after that, rewriting its top offset only when the scaled height changed. A
// screen of height 0 gives no shift.
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Core/RectTransform.h"

#include <glm/vec2.hpp>

#include <boost/describe/class.hpp>

namespace KestruneTools::UI {

class TopShiftForNotch : public engine::Component {
public:
    engine::Ref<ui::RectTransform> rect;
    engine::Ref<ui::RectTransform> canvasRect;
    glm::vec2 startSize{0.0f};    // the rectangle's size difference before the first frame
    float shownNotchHeight = 0;  // canvas units, as last applied

    static engine::ScreenRect safeArea() { return engine::Application::safeArea(); }
    void ApplySafeArea();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

    BOOST_DESCRIBE_CLASS(TopShiftForNotch, (engine::Component), (), (), ())
};

}  // namespace KestruneTools::UI
