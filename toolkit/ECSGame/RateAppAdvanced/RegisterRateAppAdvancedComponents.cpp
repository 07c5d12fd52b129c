/*
 * Registers the two rating windows as components under their namespaced names, each with
 * UI::Window as its base.
 */
#include "toolkit/ECSGame/RateAppAdvanced/RegisterRateAppAdvancedComponents.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "toolkit/ECSGame/RateAppAdvanced/DoYouLikeOurGameWindow.h"
#include "toolkit/ECSGame/RateAppAdvanced/MessageToDevelopersWindow.h"
#include "toolkit/UI/RegisterWindowComponents.h"

namespace KestruneTools::ECSGame {

void RegisterRateAppAdvancedComponents(reflect::Registry& reg) {
    // The shared window components go first, because both registrations below name UI::Window as
    // their base.
    UI::RegisterWindowComponents(reg);
    const std::string ns = "KestruneTools.ECSGame.";
    engine::RegisterComponent<DoYouLikeOurGameWindow>(reg, ns + "DoYouLikeOurGameWindow").Base<UI::Window>();
    engine::RegisterComponent<MessageToDevelopersWindow>(reg, ns + "MessageToDevelopersWindow").Base<UI::Window>();
}

}  // namespace KestruneTools::ECSGame
