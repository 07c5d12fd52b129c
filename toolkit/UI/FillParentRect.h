#pragma once
// Makes its rectangle cover its parent's rectangle exactly, once, when it is created. Window
// managers and the debug panel put it (or call Fill) on panels that must span their parent:
//   KestruneTools::UI::FillParentRect::Fill(panelRect);
// Fill sets pivot (0.5, 0.5), anchors (0, 0)-(1, 1), both offsets (0, 0), identity local
// rotation and unit local scale; the local z stays where it is.
#include "platform/engine/Scene/Component.h"

#include <boost/describe/class.hpp>

namespace ui {
class RectTransform;
}

namespace KestruneTools::UI {

class FillParentRect : public engine::Component {
public:
    static void Fill(ui::RectTransform& rect);

protected:
    // An object without a RectTransform is logged as an error and left alone.
    void Awake() override;

    BOOST_DESCRIBE_CLASS(FillParentRect, (engine::Component), (), (), ())
};

}  // namespace KestruneTools::UI
