#pragma once
// What the main menu and the closet window share: the settings or home button, the coin
// counter, the skins shop's markers and the touch tests (fingers, and the mouse as pointer -1
// where a person plays with one).
#include "platform/engine/Scene/Ref.h"

namespace engine {
class SceneObject;
}

namespace Brodix {
class UISpark;
}

namespace Brodix::UI {

class MenuCommon {
public:
    // The settings button shown and the home button hidden, or the other way round.
    static void ShowSettingsOrHome(bool home);
    static void ShowCoinCounter();
    // The "newly available" marker for a line skin not shown yet; the spark for one that can
    // be bought now.
    static void ShowSkinMarkers(const engine::Ref<engine::SceneObject>& available, const engine::Ref<UISpark>& spark);
    static bool AnyTouchDown();
    // Some pointer that is down is over a UI element (as of this frame's routing).
    static bool AnyTouchOverUi();
};

}  // namespace Brodix::UI
