#pragma once
// A language switcher: the button to copy once per active language. It holds its value only;
// nothing in this game builds the switcher.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "toolkit/UI/LanguageButton.h"

#include <boost/describe/class.hpp>

namespace KestruneTools {

class SwitchLanguagesView : public engine::Component {
public:
    // Values of the template.
    engine::Ref<LanguageButton> buttonTemplate;

    BOOST_DESCRIBE_CLASS(SwitchLanguagesView, (engine::Component), (buttonTemplate), (), ())
};

}  // namespace KestruneTools
