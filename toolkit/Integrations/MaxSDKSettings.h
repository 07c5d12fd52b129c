#pragma once
// Settings of the switched-off ad mediation SDK integration (no behaviour). SDKKey (the SDK's
// 86-character key) ships empty and comes from the app's configuration; it is never logged.
#include "toolkit/Integrations/ConscentAppliementOption.h"
#include "toolkit/Integrations/MaxSDKPlatformSettings.h"
#include "toolkit/Integrations/Mediations.h"
#include "toolkit/core/Settings/SettingsScriptable.h"

#include <string>
#include <vector>

namespace KestruneTools {

class MaxSDKSettings : public SettingsScriptable<MaxSDKSettings> {
public:
    std::string SDKKey;
    bool customSDKKeyAllowed = false;
    bool interstitialsEnabled = true;
    bool rewardedVideosEnabled = true;
    bool bannerAdsEnabled = true;
    ConscentAppliementOption conscentInEditor = ConscentAppliementOption::Applied;
    ConscentAppliementOption conscentInDevBuild = ConscentAppliementOption::RealValueFromMax;
    MaxSDKPlatformSettings ios;
    MaxSDKPlatformSettings android;
    std::vector<Mediations> enabledMediations{Mediations::Network0, Mediations::Network2, Mediations::Network1,
                                              Mediations::Network6, Mediations::Network5};

    std::optional<std::string> SubFolder() const override { return "MaxSDK"; }

    // `android` on Android, `ios` everywhere else.
    const MaxSDKPlatformSettings& currPlatform() const;
    // In the editor conscentInEditor; in a Release build RealValueFromMax; else
    // conscentInDevBuild.
    ConscentAppliementOption conscent() const;

    BOOST_DESCRIBE_CLASS(MaxSDKSettings, (),
                         (SDKKey, customSDKKeyAllowed, interstitialsEnabled, rewardedVideosEnabled, bannerAdsEnabled,
                          conscentInEditor, conscentInDevBuild, ios, android, enabledMediations),
                         (), ())
};

}  // namespace KestruneTools
