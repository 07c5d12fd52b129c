#pragma once
// Blocks a rewarded-ad button while no rewarded ad can be shown: each frame, once the game has
// loaded, the button's canvas group is interactable exactly while a rewarded ad is available
// and `notAvailableParent` (a "not available" marker) shows exactly while none is. Subclasses
// answer the two questions; the base answers yes to both, so its button stays usable.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Core/CanvasGroup.h"

#include <boost/describe/class.hpp>

namespace HcUtils {

class AdButtonBlocker : public engine::Component {
public:
    engine::Ref<engine::SceneObject> notAvailableParent;
    engine::Ref<ui::CanvasGroup> canvasGroup;  // the one on this object unless set

    virtual bool RewardedAvailable() const { return true; }
    virtual bool GameLoaded() const { return true; }
    void UpdateAvailable();

protected:
    void Awake() override;
    void Update() override;

    BOOST_DESCRIBE_CLASS(AdButtonBlocker, (engine::Component), (notAvailableParent, canvasGroup), (), ())
};

}  // namespace HcUtils
