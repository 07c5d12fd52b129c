#pragma once
// One language's button of a language switcher: its flag icon, the button and the mark shown
// while the language is the chosen one. It holds its values only: the toolkit's localisation
// is data in this game.
#include "platform/engine/Scene/Ref.h"
#include "toolkit/core/Localization/WithLocalizationCallbackInRuntime.h"

#include <boost/describe/class.hpp>

namespace ui {
class Button;
class Image;
}  // namespace ui

namespace KestruneTools {

class LanguageButton : public WithLocalizationCallbackInRuntime {
public:
    // Values of the template.
    engine::Ref<ui::Image> ico;
    engine::Ref<ui::Button> button;
    engine::Ref<engine::SceneObject> selectedParent;

    BOOST_DESCRIBE_CLASS(LanguageButton, (WithLocalizationCallbackInRuntime), (ico, button, selectedParent), (), ())
};

}  // namespace KestruneTools
