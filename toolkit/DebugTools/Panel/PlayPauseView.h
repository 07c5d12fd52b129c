#pragma once
// The play/pause overlay of test builds: a pause button while game time runs and a play
// button while it is paused. It shows exactly when `shouldBeShown` (the stored preference
// "ShownInDebug", 1 by default, and the build mode is not Release); the debug panel's
// game-time tab switches the preference.
#include "platform/engine/Scene/Ref.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>

namespace KestruneTools {

class PlayPauseView : public ComponentHasInstance<PlayPauseView> {
public:
    static constexpr const char* key = "ShownInDebug";

    engine::Ref<engine::SceneObject> parent;       // the whole overlay
    engine::Ref<engine::SceneObject> playParent;   // shown while paused
    engine::Ref<engine::SceneObject> pauseParent;  // shown while running

    static bool ShownInDebug();
    // Stores the switch; a live overlay shows or hides at once.
    static void SetShownInDebug(bool shown);
    static bool shouldBeShown();

    void OnPlayPressed();
    void OnPausePressed();

    BOOST_DESCRIBE_CLASS(PlayPauseView, (), (parent, playParent, pauseParent), (), ())

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace KestruneTools
