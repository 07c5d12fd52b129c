/*
 * Registers the controller under its toolkit base, then the star and the window as components
 * under the names templates use. The game's UI types go in before the window, which names
 * Viv3AWindow as its base.
 */
#include "game/App/RateUs/RegisterRateUsTypes.h"

#include "game/App/RateUs/BrodixRateAppController.h"
#include "game/App/RateUs/BrodixRateAppWindow.h"
#include "game/App/RateUs/RateStar.h"
#include "game/App/UI/RegisterGameUiTypes.h"
#include "platform/engine/Scene/ComponentTypes.h"

namespace Brodix {

void RegisterRateUsTypes(reflect::Registry& registry) {
    registry.Class<BrodixRateAppController>("Brodix.BrodixRateAppController")
        .Base<KestruneTools::ECSGame::Controller>();
    // A known RateStar means the component part was already done, so a repeated call registers
    // only the controller.
    if (engine::ComponentTypes::Find("Brodix.UI.RateStar")) return;
    UI::RegisterGameUiTypes(registry);
    engine::RegisterComponent<UI::RateStar>(registry, "Brodix.UI.RateStar");
    engine::RegisterComponent<UI::BrodixRateAppWindow>(registry, "Brodix.UI.BrodixRateAppWindow")
        .Base<UI::Viv3AWindow>()
        .Method("Rate", &UI::BrodixRateAppWindow::Rate)
        .Method("CloseButtonPressed", &UI::BrodixRateAppWindow::CloseButtonPressed);
}

}  // namespace Brodix
