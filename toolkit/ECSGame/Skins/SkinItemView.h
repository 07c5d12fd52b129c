#pragma once
// One skin in a skins tab: its icon, the locked or unlocked look and the selection mark.
// Show(config) finds the config's index among the controller's view configs (-1 when it is
// not one of them) and refreshes; pressing `activateButton` selects the skin (the lock is the
// item template's business) and refreshes the skins window. An item with index -1 addresses
// no skin: it reads as locked and not selected, and pressing it does nothing.
#include "platform/engine/Scene/Ref.h"
#include "platform/render/Particles/ParticleSystem.h"
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Core/Image.h"
#include "toolkit/ECSGame/SkinViewConfig.h"
#include "toolkit/ECSGame/SkinsController.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::ECSGame {

class SkinItemView : public engine::Component {
public:
    // Values of the template.
    engine::Ref<ui::Image> ico;
    engine::Ref<ui::Button> activateButton;
    engine::Ref<engine::SceneObject> selectionParent;
    engine::Ref<engine::SceneObject> unlockedParent;
    engine::Ref<engine::SceneObject> lockedParent;
    engine::Ref<engine::SceneObject> unlockParticles;  // may be absent

    // State.
    const SkinViewConfig* config = nullptr;  // shown; owned by the scene's view-config list
    int skinInd = -1;

    // The controller whose skins this item shows (null without a root).
    virtual SkinsController* controller() const = 0;
    virtual void UpdateView();
    virtual void ActivateSkin();

    bool locked() const;
    bool selected() const;
    void Show(const SkinViewConfig* value);
    void PlayUnlockEffect();

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(SkinItemView, (engine::Component),
                         (ico, activateButton, selectionParent, unlockedParent, lockedParent, unlockParticles), (), ())
};

}  // namespace KestruneTools::ECSGame
