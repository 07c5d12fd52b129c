/*
 * Builds a stop and a run button whose presses both end in SetControllersRunning, which writes the
 * game root's running type and then swaps which of the two buttons is visible.
 */
#include "toolkit/DebugTools/Performance/Views/DebugControllersPerformance.h"

#include "toolkit/ECSGame/GameRoot.h"

namespace KestruneTools::DebugTools {

void DebugControllersPerformance::Awake(DebugPanelItemView& owner) {
    DebugItemPart::Awake(owner);
    disableButton = &owner.AddControl<DebugButton>("Stop controllers");
    enableButton = &owner.AddControl<DebugButton>("Run controllers");
    enableButton->visible = false;
    disableButton->onClick.Add([this] { SetControllersRunning(false); });
    enableButton->onClick.Add([this] { SetControllersRunning(true); });
}

void DebugControllersPerformance::SetControllersRunning(bool running) {
    ECSGame::GameRoot* root = ECSGame::GameRoot::instance.get();
    // Leaving before the buttons are touched keeps them in step with the last mode that was
    // written.
    if (!root) return;
    root->runningType = running ? ECSGame::GameRunningType::Auto : ECSGame::GameRunningType::Manual;
    enableButton->visible = !running;
    disableButton->visible = running;
}

}  // namespace KestruneTools::DebugTools
