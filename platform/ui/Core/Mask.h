#pragma once
// Clips everything below it to its rectangle (the screen-aligned box around it), drawing with
// SDL clip rectangles, and keeps presses outside it from reaching what it clips (scroll
// views). Masks nest by intersecting. `showMaskGraphic` false hides a graphic on the mask's
// own object (it still takes presses).
#include "platform/engine/Scene/Component.h"

#include <boost/describe/class.hpp>

namespace ui {

class Mask : public engine::Component {
public:
    bool showMaskGraphic = true;

    BOOST_DESCRIBE_CLASS(Mask, (engine::Component), (showMaskGraphic), (), ())
};

}  // namespace ui
