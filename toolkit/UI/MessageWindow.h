#pragma once
// A ready dialog that shows one message with an OK button (bound to OnClosePressed in its
// template). Without a template of its own it uses the built-in "templates/Windows/MessageWindow".
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Core/Label.h"
#include "toolkit/UI/Window.h"

#include <boost/describe/class.hpp>

#include <string>

namespace KestruneTools::UI {

class MessageWindow : public Window {
public:
    static constexpr const char* DefaultTemplate = "templates/Windows/MessageWindow";

    // Values of the template.
    engine::Ref<ui::Label> message;  // the rich-text label the message goes into

    // The manager's MessageWindow (exactly this class), or a copy of `windowTemplate` (the
    // built-in one when none is given), gets the message and is shown. Logged and nothing shown
    // when the built-in template is missing or there is no window manager.
    static void Show(const std::string& message, engine::TemplateAsset windowTemplate = nullptr);

    BOOST_DESCRIBE_CLASS(MessageWindow, (Window), (message), (), ())
};

}  // namespace KestruneTools::UI
