#pragma once
// Settings of the switched-off ad SDK integration (no behaviour): test devices, per-platform
// ids (all shipped empty) and which ad kinds it would serve.
#include "toolkit/Integrations/GoogleMobileAdsPlatformSettings.h"
#include "toolkit/core/Settings/SettingsScriptable.h"

#include <string>
#include <vector>

namespace KestruneTools {

class GoogleMobileAdsModuleSettings : public SettingsScriptable<GoogleMobileAdsModuleSettings> {
public:
    std::vector<std::string> testDevices;
    GoogleMobileAdsPlatformSettings ios;
    GoogleMobileAdsPlatformSettings android;
    bool useTestAdUnitIdsFromGoogle = false;
    bool interstitialsEnabled = true;
    bool rewardedEnabled = true;
    bool enabled = true;
    std::string applovinAPIKey;

    // `android` on Android, `ios` everywhere else.
    const GoogleMobileAdsPlatformSettings& currPlatform() const;

    BOOST_DESCRIBE_CLASS(GoogleMobileAdsModuleSettings, (),
                         (testDevices, ios, android, useTestAdUnitIdsFromGoogle, interstitialsEnabled, rewardedEnabled,
                          enabled, applovinAPIKey),
                         (), ())
};

}  // namespace KestruneTools
