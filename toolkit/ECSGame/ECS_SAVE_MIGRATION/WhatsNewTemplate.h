#pragma once
// The what's-new window's template as the migration settings name it; its top object carries a
// NewVersionWindow (toolkit/ECSGame/WhatsNew).
#include "toolkit/UI/WindowTemplateSettings.h"

#include <boost/describe/class.hpp>

#include <string>

namespace KestruneTools::ECSGame::DataMigration {

class NewVersionWindow;

class WhatsNewTemplate : public UI::WindowTemplateSettings<NewVersionWindow> {
public:
    std::string title() const override { return "What's new window"; }
    std::string defaultPath() const override { return "templates/Windows/NewVersionWindow"; }

    BOOST_DESCRIBE_CLASS(WhatsNewTemplate, (UI::WindowTemplateSettings<NewVersionWindow>), (), (), ())
};

}  // namespace KestruneTools::ECSGame::DataMigration
