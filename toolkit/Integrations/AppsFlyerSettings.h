#pragma once
// Settings of the switched-off attribution SDK integration (no behaviour). Its key ships empty.
#include "toolkit/core/Settings/SettingsScriptable.h"

#include <string>

namespace KestruneTools {

class AppsFlyerSettings : public SettingsScriptable<AppsFlyerSettings> {
public:
    std::string APPSFLYER_DEV_KEY;

    std::optional<std::string> SubFolder() const override { return "AppsFlyer"; }

    BOOST_DESCRIBE_CLASS(AppsFlyerSettings, (), (APPSFLYER_DEV_KEY), (), ())
};

}  // namespace KestruneTools
