#pragma once
// A "watch an ad" button of the switched-off ads module: the button, the looks for an ad that
// is or is not available, and the name analytics would use. A subscription to the ad's end is
// accepted and dropped: the callback is neither kept nor ever called. The game's own watch-ad
// button derives from it and overrides the subscriptions.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/ui/Widgets/Button.h"
#include "toolkit/Ads/AdType.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>

namespace KestruneTools::Ads {

class WatchAdButtonView : public engine::Component {
public:
    // Values of the template.
    AdType type = AdType::RewardedVideo;
    engine::Ref<ui::Button> button;
    engine::Ref<engine::SceneObject> availableParent;
    engine::Ref<engine::SceneObject> notAvailableParent;
    std::string nameInAnalytics;

    // Nothing: the callbacks are neither stored nor called.
    virtual void SubscribeAdWatched(std::function<void(bool watched)> onWatched);
    virtual void SubscribeAdWatched(std::function<void()> onWatched);

    BOOST_DESCRIBE_CLASS(WatchAdButtonView, (engine::Component),
                         (type, button, availableParent, notAvailableParent, nameInAnalytics), (), ())
};

}  // namespace KestruneTools::Ads
