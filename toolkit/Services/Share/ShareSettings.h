#pragma once
// The share module's settings asset: the app's name in the iOS store (its page address is
// made from it) and the web hosts of the two stores. `gameLink` is the store web page a shared
// text carries: the Android store page of the app on Android, the iOS store page everywhere
// else (this desktop included).
//   std::string text = "Come and sew!\n" + ShareSettings::instance().gameLink();
#include "toolkit/core/Settings/SettingsScriptable.h"

#include <string>

namespace KestruneTools::Share {

class ShareSettings : public SettingsScriptable<ShareSettings> {
public:
    std::string gameNameIOS;  // the app's name in the iOS store
    std::string androidStoreHost = "play.google.com";
    std::string iosStoreHost = "apps.apple.com";

    std::string gameLink() const;

    // "https://<android host>/store/apps/details?id=<packageId>".
    static std::string GetAndroidGameLink(const std::string& packageId);
    // "https://<ios host>/us/app/" + GetIOSGameID(gameNameIOS, appleAppId).
    static std::string GetIOSGameLink(const std::string& gameNameIOS, const std::string& appleAppId);
    // The name with " - ", then every other " ", then every "." made "-", then "/id" and the
    // app id: "My Game - Fun 2.0", "123" gives "My-Game-Fun-2-0/id123". Case is kept.
    static std::string GetIOSGameID(const std::string& gameNameIOS, const std::string& appleAppId);

    BOOST_DESCRIBE_CLASS(ShareSettings, (), (gameNameIOS, androidStoreHost, iosStoreHost), (), ())
};

}  // namespace KestruneTools::Share
