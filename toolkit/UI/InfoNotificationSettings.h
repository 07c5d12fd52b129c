#pragma once
// Which template the info notification is made from (content/settings/InfoNotificationSettings.json):
// the resource name of a template whose top object carries an InfoNotificationView.
#include "toolkit/core/Settings/SettingsScriptable.h"

#include <string>

namespace KestruneTools::UI {

class InfoNotificationSettings : public SettingsScriptable<InfoNotificationSettings> {
public:
    std::string template_;  // "templates/UI/InfoNotification"; empty for none

    BOOST_DESCRIBE_CLASS(InfoNotificationSettings, (), (template_), (), ())
};

}  // namespace KestruneTools::UI
