#pragma once
// Looks of the message window (applied by MessageWindowCustomization): font files for the
// header, the message and the OK text, and sprite names (content images, without ".png") for
// the window and the button. Empty values leave the template's own looks.
#include "toolkit/core/Settings/SettingsScriptable.h"

#include <string>

namespace KestruneTools::UI {

class MessageWindowSettings : public SettingsScriptable<MessageWindowSettings> {
public:
    std::string headerFont;
    std::string messageFont;
    std::string okFont;
    std::string windowPic;
    std::string buttonPic;

    BOOST_DESCRIBE_CLASS(MessageWindowSettings, (), (headerFont, messageFont, okFont, windowPic, buttonPic), (), ())
};

}  // namespace KestruneTools::UI
