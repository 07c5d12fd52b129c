/*
 * Builds store page addresses from the hosts in the settings asset and the ids of the app. The
 * static builders read the hosts from the shared instance, so a changed host shows in the next
 * link.
 */
#include "toolkit/Services/Share/ShareSettings.h"

#include "platform/engine/Scene/Application.h"
#include "toolkit/core/Settings/KRTSettings.h"
#include "toolkit/core/Build/TargetPlatformUtils.h"

namespace KestruneTools::Share {
namespace {

std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
    std::size_t at = 0;
    // `from` must not be empty: an empty one is found at every position and the loop would not
    // end.
    while ((at = s.find(from, at)) != std::string::npos) {
        s.replace(at, from.size(), to);
        // Skips the inserted text so that it is not searched again.
        at += to.size();
    }
    return s;
}

}  // namespace

std::string ShareSettings::gameLink() const {
    if (TargetPlatformUtils::current() == TargetPlatform::Android)
        return GetAndroidGameLink(engine::Application::identifier());
    return GetIOSGameLink(gameNameIOS, KRTSettings::instance().appleAppId);
}

std::string ShareSettings::GetAndroidGameLink(const std::string& packageId) {
    return "https://" + instance().androidStoreHost + "/store/apps/details?id=" + packageId;
}

std::string ShareSettings::GetIOSGameLink(const std::string& gameNameIOS, const std::string& appleAppId) {
    return "https://" + instance().iosStoreHost + "/us/app/" + GetIOSGameID(gameNameIOS, appleAppId);
}

std::string ShareSettings::GetIOSGameID(const std::string& gameNameIOS, const std::string& appleAppId) {
    // Has to run before single spaces are replaced, or "A - B" would become "A---B" instead of
    // "A-B".
    std::string id = ReplaceAll(gameNameIOS, " - ", "-");
    id = ReplaceAll(id, " ", "-");
    id = ReplaceAll(id, ".", "-");
    return id + "/id" + appleAppId;
}

}  // namespace KestruneTools::Share
