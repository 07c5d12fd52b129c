/*
 * Picks the store address by the target platform and hands it to the application to open. Nothing
 * is returned, so a caller cannot tell whether a page appeared.
 */
#include "toolkit/Services/RateApp/RateApp.h"

#include "platform/engine/Scene/Application.h"
#include "toolkit/Services/Share/ShareSettings.h"
#include "toolkit/core/Build/TargetPlatformUtils.h"

namespace KestruneTools {

void RateApp::Open() {
    const std::string& id = engine::Application::identifier();
    if (TargetPlatformUtils::current() == TargetPlatform::Android) {
        engine::Application::OpenURL("market://details?id=" + id);
    } else {
        engine::Application::OpenURL(Share::ShareSettings::GetAndroidGameLink(id));
    }
}

}  // namespace KestruneTools
