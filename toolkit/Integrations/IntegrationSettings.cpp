// The few computed values of the switched-off SDK integrations' settings.
#include "platform/engine/Scene/Application.h"
#include "toolkit/Integrations/GoogleMobileAdsModuleSettings.h"
#include "toolkit/Integrations/MaxSDKSettings.h"
#include "toolkit/core/Build/BuildMode.h"
#include "toolkit/core/Build/TargetPlatformUtils.h"

namespace KestruneTools {

const GoogleMobileAdsPlatformSettings& GoogleMobileAdsModuleSettings::currPlatform() const {
    // The result refers into this settings object: it lives no longer than the object, and later
    // changes to the ids show through it.
    return TargetPlatformUtils::current() == TargetPlatform::Android ? android : ios;
}

const MaxSDKPlatformSettings& MaxSDKSettings::currPlatform() const {
    return TargetPlatformUtils::current() == TargetPlatform::Android ? android : ios;
}

ConscentAppliementOption MaxSDKSettings::conscent() const {
    // Tested first, so the editor's setting wins even when the build mode is release.
    if (engine::Application::isEditor()) return conscentInEditor;
    // conscentInDevBuild is not consulted here, so a forced value in it cannot reach a release
    // build.
    if (BuildMode::release()) return ConscentAppliementOption::RealValueFromMax;
    return conscentInDevBuild;
}

}  // namespace KestruneTools
