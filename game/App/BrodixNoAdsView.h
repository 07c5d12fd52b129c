#pragma once
// The no-ads offer: `parent` is visible exactly while the player does not own no-ads and the
// current level index has reached GameConfig.showAdsAfterLevel. Before its first frame it
// checks at once, then once a second (real time) until no-ads is owned; the offer disappears
// within a second of the purchase and the check ends for good.
//
// The level index is the locations controller's current location index (the levels
// controller's, once BrodixLevelsController exists); without a locations entity the offer
// stays hidden.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/Routine.h"

namespace Brodix {

class BrodixNoAdsView : public engine::Component {
public:
    engine::Ref<engine::SceneObject> parent;  // the offer to show or hide

    bool AvailableByLevel() const;

protected:
    void Start() override;

private:
    engine::Routine Check();
    void SetParentActive(bool active);
};

}  // namespace Brodix
