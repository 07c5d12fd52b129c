#pragma once
// The game's watch-ad button view: the toolkit's watch-ad button with an object that shows
// while the ad loads. It adds no behaviour. The toolkit's WatchAdButtonView is not built yet;
// until it is, this derives from the plain component and the toolkit base takes its place
// later.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

namespace Brodix {

class BrodixWatchAdButtonView : public engine::Component {
public:
    engine::Ref<engine::SceneObject> adLoadingParent;
};

}  // namespace Brodix
