#pragma once
// Switches a rectangle between two designer-made layouts by the screen's shape: while the
// screen is taller than wide it copies `vertical`, otherwise `horizontal` (world position,
// anchors, anchored position and size difference, in that order). It copies at creation and
// every frame, so the layout follows in the frame the screen turns. An absent source leaves the
// rectangle as it is.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Core/RectTransform.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::UI {

class OrientationFromRect : public engine::Component {
public:
    // Values of the template (either may be left empty).
    engine::Ref<ui::RectTransform> vertical;
    engine::Ref<ui::RectTransform> horizontal;

    engine::Ref<ui::RectTransform> curr;  // its own rectangle, found on first use

    // When `value` is set, `curr` takes its layout.
    static void Set(ui::RectTransform& curr, const engine::Ref<ui::RectTransform>& value);

protected:
    void Awake() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply();

    BOOST_DESCRIBE_CLASS(OrientationFromRect, (engine::Component), (vertical, horizontal), (), ())
};

}  // namespace KestruneTools::UI
