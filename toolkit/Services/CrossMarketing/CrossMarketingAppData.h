#pragma once
// One of the studio's other apps that cross-marketing may advertise: its store ids (noId,
// "???????", where one is missing), its icon and on which platforms it is shown.
#include "platform/render/Sprite.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>

namespace KestruneTools::CrossMarketing {

struct CrossMarketingAppData {
    static constexpr const char* noId = "???????";

    int id = -1;
    std::string appName;
    std::string appleID = noId;
    std::string androidPackageId = noId;
    std::shared_ptr<const render::Sprite> icon;  // none when no icon matched
    bool showIOS = true;
    bool showAndroid = true;
};
BOOST_DESCRIBE_STRUCT(CrossMarketingAppData, (), (id, appName, appleID, androidPackageId, icon, showIOS, showAndroid))

}  // namespace KestruneTools::CrossMarketing
