#pragma once
// A window template as a module's settings asset names it: the resource name of the template
// (`template_`, e.g. "templates/Windows/SettingsWindow") whose top object carries a T. `title`
// and `defaultPath` are the editor's label and default asset path; they play no part at run
// time. Declared inside settings assets:
//   class SettingsWindowTemplateSettings : public WindowTemplateSettings<SettingsWindow> {...};
#include "platform/base/Log.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/engine/Scene/Template.h"

#include <boost/describe/class.hpp>

#include <string>

namespace KestruneTools::UI {

template <class T>
class WindowTemplateSettings {
public:
    virtual ~WindowTemplateSettings() = default;

    // Values of the asset.
    std::string template_;  // resource name of the window template; empty for none

    virtual std::string title() const = 0;
    virtual std::string defaultPath() const = 0;

    // The template, loaded once by the resources; null when unset, or missing (logged).
    engine::TemplateAsset Load() const {
        if (template_.empty()) return nullptr;
        engine::TemplateAsset loaded = engine::Resources::LoadTemplate(template_);
        if (!loaded) engine::Log::Error("{0}: the window template \"{1}\" is missing", title(), template_);
        return loaded;
    }

    BOOST_DESCRIBE_CLASS(WindowTemplateSettings, (), (template_), (), ())
};

}  // namespace KestruneTools::UI
