// The switched-off SDK integrations' settings: defaults, asset folders, the platform record the
// desktop takes and the consent option by build mode.
#include "toolkit/Integrations/AppsFlyerSettings.h"
#include "toolkit/Integrations/FBSettings.h"
#include "toolkit/Integrations/FlurrySettings.h"
#include "toolkit/Integrations/GoogleMobileAdsModuleSettings.h"
#include "toolkit/Integrations/MaxSDKSettings.h"

#include "toolkit/core/Build/BuildModeSettings.h"

#include <boost/describe/enum.hpp>
#include <boost/mp11/list.hpp>
#include <gtest/gtest.h>

namespace {

using namespace KestruneTools;

// Checks default-constructed settings objects and the choices they make from the platform and the
// build mode. No engine or fixture is involved: a test builds its settings on the stack and reads
// them back. The one piece of shared state is the static build mode, which the consent test
// changes and then puts back.
TEST(IntegrationSettings, Defaults) {
    const MaxSDKSettings max;
    EXPECT_TRUE(max.SDKKey.empty());
    EXPECT_EQ(max.enabledMediations, (std::vector<Mediations>{Mediations::Network0, Mediations::Network2,
                                                              Mediations::Network1, Mediations::Network6,
                                                              Mediations::Network5}));
    // The count comes from the described enumerators, so one left out of the describe macro lowers
    // it. Together with the last value of 23 below, it pins 24 enumerators for the numbers 0 to
    // 23.
    EXPECT_EQ(boost::mp11::mp_size<boost::describe::describe_enumerators<Mediations>>::value, 24u);
    EXPECT_EQ(static_cast<int>(Mediations::Network23), 23);
    EXPECT_EQ(max.conscentInEditor, ConscentAppliementOption::Applied);
    EXPECT_EQ(max.AssetPath(), "Assets/KestruneToolsGenerated/MaxSDK/Resources/MaxSDKSettings.asset");
    EXPECT_EQ(AppsFlyerSettings().AssetPath(),
              "Assets/KestruneToolsGenerated/AppsFlyer/Resources/AppsFlyerSettings.asset");

    const GoogleMobileAdsModuleSettings ads;
    EXPECT_TRUE(ads.enabled && ads.interstitialsEnabled && ads.rewardedEnabled);
    EXPECT_TRUE(ads.ios.appId.empty() && ads.applovinAPIKey.empty());
    EXPECT_TRUE(FlurrySettings().key.empty());
    EXPECT_FALSE(FBSettings().logs);
}

TEST(IntegrationSettings, TheDesktopTakesTheIOSRecord) {
    const MaxSDKSettings max;
    // Addresses are compared, not contents: two records with equal fields would not pass, and
    // neither would a returned copy.
    EXPECT_EQ(&max.currPlatform(), &max.ios);
    const GoogleMobileAdsModuleSettings ads;
    EXPECT_EQ(&ads.currPlatform(), &ads.ios);
}

TEST(IntegrationSettings, ConsentByBuildMode) {
    // The mode is static and outlives this test, so it is kept here and set again at the end.
    const BuildModeType before = BuildModeSettings::mode();
    MaxSDKSettings max;
    max.conscentInDevBuild = ConscentAppliementOption::NotApplied;
    struct Case {
        BuildModeType mode;
        ConscentAppliementOption expected;
    };
    // Develop and Test both answer with conscentInDevBuild, set to NotApplied above; Release
    // ignores that field.
    for (const Case& c : {Case{BuildModeType::Release, ConscentAppliementOption::RealValueFromMax},
                          Case{BuildModeType::Develop, ConscentAppliementOption::NotApplied},
                          Case{BuildModeType::Test, ConscentAppliementOption::NotApplied}}) {
        BuildModeSettings::SetMode(c.mode);
        EXPECT_EQ(max.conscent(), c.expected) << static_cast<int>(c.mode);
    }
    BuildModeSettings::SetMode(before);
}

}  // namespace
