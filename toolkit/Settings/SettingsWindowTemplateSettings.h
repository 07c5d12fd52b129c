/*
 * Ties the generic window-template record to SettingsWindow by overriding its title and default
 * resource path. It adds no fields of its own, so the described member lists are empty.
 */
#pragma once
// The settings window's template, as SettingsModuleSettings names it.
#include "toolkit/Settings/SettingsWindow.h"
#include "toolkit/UI/WindowTemplateSettings.h"

namespace KestruneTools::UI {

class SettingsWindowTemplateSettings : public WindowTemplateSettings<SettingsWindow> {
public:
    std::string title() const override { return "Settings window"; }
    std::string defaultPath() const override { return "templates/Settings/SettingsWindow"; }

    BOOST_DESCRIBE_CLASS(SettingsWindowTemplateSettings, (WindowTemplateSettings<SettingsWindow>), (), (), ())
};

}  // namespace KestruneTools::UI
