/*
 * Supplies the template path, title and name for the message window, leaving the default path to
 * be assembled by the base class from templateName().
 */
#pragma once
// The "message to the developers" window's template.
#include "toolkit/ECSGame/RateAppAdvanced/MessageToDevelopersWindow.h"
#include "toolkit/ECSGame/RateAppAdvanced/RateAppWindowTemplateSettings.h"

namespace KestruneTools::ECSGame {

class MessageToDevelopersSettings : public RateAppWindowTemplateSettings<MessageToDevelopersWindow> {
public:
    // This path has no extension, unlike defaultPath(), which ends in
    // Windows/MessageToDevelopersWindow.json.
    MessageToDevelopersSettings() { template_ = "templates/RateAppAdvanced/MessageToDevelopersWindow"; }
    std::string title() const override { return "message to devs"; }
    std::string templateName() const override { return "MessageToDevelopersWindow"; }

    BOOST_DESCRIBE_CLASS(MessageToDevelopersSettings, (RateAppWindowTemplateSettings<MessageToDevelopersWindow>), (), (),
                         ())
};

}  // namespace KestruneTools::ECSGame
