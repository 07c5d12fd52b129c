/*
 * Registers three window components by name, each with UI::Viv3AWindow as its base and its button
 * handlers as named methods. The name of the first window doubles as the marker that the whole set
 * is in place, so it is looked up before anything else happens.
 */
#include "game/App/Windows/RegisterLoseAndBonusWindowTypes.h"

#include "game/App/UI/RegisterGameUiTypes.h"
#include "game/App/Windows/BrodixBonusInterruptionWindow.h"
#include "game/App/Windows/BrodixLoseLevelWindow.h"
#include "game/App/Windows/BrodixSpecialLevelWindow.h"
#include "platform/engine/Scene/ComponentTypes.h"

namespace Brodix {

void RegisterLoseAndBonusWindowTypes(reflect::Registry& registry) {
    // One lookup covers all three windows, because this function registers them together; a repeat
    // call leaves here before any name is registered a second time.
    if (engine::ComponentTypes::Find("Brodix.UI.BrodixLoseLevelWindow")) return;
    // Runs ahead of the windows, which name UI::Viv3AWindow as their base.
    UI::RegisterGameUiTypes(registry);
    engine::RegisterComponent<UI::BrodixLoseLevelWindow>(registry, "Brodix.UI.BrodixLoseLevelWindow")
        .Base<UI::Viv3AWindow>()
        .Method("OnRestartPressed", &UI::BrodixLoseLevelWindow::OnRestartPressed)
        .Method("OnSkipPressed", &UI::BrodixLoseLevelWindow::OnSkipPressed);
    engine::RegisterComponent<UI::BrodixSpecialLevelWindow>(registry, "Brodix.UI.BrodixSpecialLevelWindow")
        .Base<UI::Viv3AWindow>()
        .Method("OnPlayPressed", &UI::BrodixSpecialLevelWindow::OnPlayPressed)
        .Method("OnPlayFreePressed", &UI::BrodixSpecialLevelWindow::OnPlayFreePressed)
        .Method("OnNoThanksPressed", &UI::BrodixSpecialLevelWindow::OnNoThanksPressed);
    engine::RegisterComponent<UI::BrodixBonusInterruptionWindow>(registry, "Brodix.UI.BrodixBonusInterruptionWindow")
        .Base<UI::Viv3AWindow>()
        .Method("OnContinuePressed", &UI::BrodixBonusInterruptionWindow::OnContinuePressed)
        .Method("OnNoThanksPressed", &UI::BrodixBonusInterruptionWindow::OnNoThanksPressed);
}

}  // namespace Brodix
