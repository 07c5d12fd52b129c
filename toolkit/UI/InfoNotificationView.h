#pragma once
// A short notice (a label that shows for `duration` seconds, then fades the listed graphics
// out): the look of the toolkit's info notification template. It holds its values only; the
// template is designers' content.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace ui {
class Graphic;
class Label;
}  // namespace ui

namespace KestruneTools::UI {

class InfoNotificationView : public engine::Component {
public:
    // Values of the template.
    engine::Ref<ui::Label> label;
    float duration = 1.0f;  // seconds
    std::vector<engine::Ref<ui::Graphic>> fadeOutItems;

    BOOST_DESCRIBE_CLASS(InfoNotificationView, (engine::Component), (label, duration, fadeOutItems), (), ())
};

}  // namespace KestruneTools::UI
