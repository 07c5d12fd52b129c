#pragma once
// A window template of the fuller rating flow, as RateAppAdvancedSettings names it; its editor
// default path is this module's Windows folder plus the template's name.
#include "toolkit/UI/WindowTemplateSettings.h"

#include <string>

namespace KestruneTools::ECSGame {

template <class T>
class RateAppWindowTemplateSettings : public UI::WindowTemplateSettings<T> {
public:
    static constexpr const char* kFolder = "toolkit/ECSGame/RateAppAdvanced/Windows/";
    static constexpr const char* kExtension = ".json";

    virtual std::string templateName() const = 0;
    std::string defaultPath() const override { return kFolder + templateName() + kExtension; }

    BOOST_DESCRIBE_CLASS(RateAppWindowTemplateSettings, (UI::WindowTemplateSettings<T>), (), (), ())
};

}  // namespace KestruneTools::ECSGame
