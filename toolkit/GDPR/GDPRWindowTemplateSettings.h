#pragma once
// The consent window's template, as GDPRSettings names it.
#include "toolkit/GDPR/GDPRWindow.h"
#include "toolkit/UI/WindowTemplateSettings.h"

namespace KestruneTools::UI {

class GDPRWindowTemplateSettings : public WindowTemplateSettings<GDPRWindow> {
public:
    std::string title() const override { return "GDPR window"; }
    std::string defaultPath() const override { return "templates/GDPR/GDPRWindow"; }

    BOOST_DESCRIBE_CLASS(GDPRWindowTemplateSettings, (WindowTemplateSettings<GDPRWindow>), (), (), ())
};

}  // namespace KestruneTools::UI
