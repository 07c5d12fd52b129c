#pragma once
// The in-level panel: `shownParent` is visible exactly while a level is played and the skins
// window (when the manager has one) is not shown; each frame it follows that rule. Showing it
// clears the level caption. A game's panel may drop the rule and call SetShown itself.
#include "platform/engine/Scene/Ref.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::ECSGame {

class CoreGameView : public ComponentHasInstance<CoreGameView> {
public:
    // Values of the template.
    engine::Ref<engine::SceneObject> shownParent;

    bool shown() const;
    // The root's levels controller is in the playing state (false without one).
    static bool isPlaying();
    virtual void SetShown(bool value);
    virtual void OnCoreGameShown();

protected:
    void Update() override;

    BOOST_DESCRIBE_CLASS(CoreGameView, (), (shownParent), (), ())
};

}  // namespace KestruneTools::ECSGame
