#pragma once
// The settings module: the settings window's template and its looks (font files; sprite names
// of content images without ".png"), applied by SettingsCustomization. Empty values leave the
// template's own looks.
#include "toolkit/Settings/SettingsWindowTemplateSettings.h"
#include "toolkit/core/Settings/SettingsScriptable.h"

#include <string>

namespace KestruneTools::UI {

class SettingsModuleSettings : public SettingsScriptable<SettingsModuleSettings> {
public:
    SettingsWindowTemplateSettings window;
    std::string headerFont;
    std::string captionFont;
    std::string infoFont;
    std::string windowPic;
    std::string crossPic;
    std::string onPic;
    std::string offPic;
    std::string starsPic;

    BOOST_DESCRIBE_CLASS(SettingsModuleSettings, (),
                         (window, headerFont, captionFont, infoFont, windowPic, crossPic, onPic, offPic, starsPic), (),
                         ())
};

}  // namespace KestruneTools::UI
