#pragma once
// Settings of the switched-off social SDK integration (no behaviour).
#include "toolkit/core/Settings/SettingsScriptable.h"

#include <string>

namespace KestruneTools {

class FBSettings : public SettingsScriptable<FBSettings> {
public:
    std::string FacebookAppName;
    std::string FacebookAppId;
    bool logs = false;

    BOOST_DESCRIBE_CLASS(FBSettings, (), (FacebookAppName, FacebookAppId, logs), (), ())
};

}  // namespace KestruneTools
