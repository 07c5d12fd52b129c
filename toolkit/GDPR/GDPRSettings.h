#pragma once
// The consent module: the web addresses of the privacy policy and the terms of use (one pair
// for iOS, one for Android), the consent window's template, and whether the main menu opens
// after the window closes (nothing reads it). The consent view opens the iOS pair on every
// platform; the Android pair is kept for the asset's sake.
#include "toolkit/GDPR/GDPRWindowTemplateSettings.h"
#include "toolkit/core/Settings/SettingsScriptable.h"

#include <string>

namespace KestruneTools::UI {

class GDPRSettings : public SettingsScriptable<GDPRSettings> {
public:
    std::string iOSPrivacyPolicyURL;
    std::string iOSTermsOfUseURL;
    std::string androidPrivacyPolicyURL;
    std::string androidTermsOfUseURL;
    GDPRWindowTemplateSettings window;
    bool openMainMenuOnClose = true;

    BOOST_DESCRIBE_CLASS(GDPRSettings, (),
                         (iOSPrivacyPolicyURL, iOSTermsOfUseURL, androidPrivacyPolicyURL, androidTermsOfUseURL, window,
                          openMainMenuOnClose),
                         (), ())
};

}  // namespace KestruneTools::UI
