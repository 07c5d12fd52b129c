/*
 * Runs the window over the closet: Show resets the result flag and refreshes the shared menu
 * parts, and a press on the skins button sets the flag and closes the window.
 */
#include "game/App/Flow/BrodixClosetWindow.h"

#include "game/App/Flow/MenuCommon.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/ui/Widgets/Button.h"
#include "toolkit/UI/Windows.h"

namespace Brodix::UI {

void BrodixClosetWindow::Awake() {
    Viv3AWindow::Awake();
    if (_skinsButton)
        _skinsButton->onClick.Add(engine::Ref<BrodixClosetWindow>(this), [this] { OnSkinsButtonPressed(); });
}

void BrodixClosetWindow::Show() {
    Viv3AWindow::Show();
    SetShown(true);
    SkinsButtonPressed = false;
    MenuCommon::ShowSettingsOrHome(false);
    MenuCommon::ShowCoinCounter();
    MenuCommon::ShowSkinMarkers(_skinsAvailableParent, _spark);
}

void BrodixClosetWindow::OnSkinsButtonPressed() {
    if (!shown() || !TryPressButton()) return;
    // The flag is set before Close, so that whoever reacts to the closing already sees the result.
    SkinsButtonPressed = true;
    Close();
}

}  // namespace Brodix::UI
