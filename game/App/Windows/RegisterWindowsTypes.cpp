/*
 * Registers the win window and the parts of its multiplier bar by name, after the types they build
 * on. The window's own name marks the set as done, while the star views have a marker of their own
 * because they can be registered independently of this function.
 */
#include "game/App/Windows/RegisterWindowsTypes.h"

#include "game/App/Windows/BrodixWinLevelWindow.h"
#include "game/App/Windows/ButtonGraphics.h"
#include "game/App/UI/RegisterGameUiTypes.h"
#include "game/App/UI/Viv3AWindow.h"
#include "game/App/Windows/WinActiveRV.h"
#include "game/App/Windows/WinMultiplierRect.h"
#include "platform/engine/Scene/ComponentTypes.h"
#include "toolkit/ECSGame/Levels/RegisterLevelFlowViews.h"

namespace Brodix {

void RegisterWindowsTypes(reflect::Registry& registry) {
    if (engine::ComponentTypes::Find("Brodix.BrodixWinLevelWindow")) return;
    // The star and reward views the window is made of.
    if (!engine::ComponentTypes::Find("KestruneTools.ECSGame.Levels.StarView"))
        KestruneTools::ECSGame::Levels::RegisterLevelFlowViews(registry);
    // RegisterLoseAndBonusWindowTypes makes the same call, so this one has to tolerate running
    // more than once.
    UI::RegisterGameUiTypes(registry);
    engine::RegisterComponent<BrodixWinLevelWindow>(registry, "Brodix.BrodixWinLevelWindow")
        .Base<UI::Viv3AWindow>()
        .Method("NextPressed", &BrodixWinLevelWindow::NextPressed)
        .Method("RestartClick", &BrodixWinLevelWindow::RestartClick)
        .Method("OnX2Clicked", &BrodixWinLevelWindow::OnX2Clicked)
        .Method("OnNoThanksClicked", &BrodixWinLevelWindow::OnNoThanksClicked);
    // These three list no methods, so a layout cannot call them by name; WinActiveRV hooks its
    // button in code, in Awake.
    engine::RegisterComponent<WinActiveRV>(registry, "Brodix.WinActiveRV");
    engine::RegisterComponent<WinMultiplierRect>(registry, "Brodix.WinMultiplierRect");
    engine::RegisterComponent<ButtonGraphics>(registry, "Brodix.ButtonGraphics");
}

}  // namespace Brodix
