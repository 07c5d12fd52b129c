/*
 * Registers the toolkit's windows first, then the game window derived from them. Finding the game
 * window's name already registered ends the call, so repeated calls do nothing.
 */
#include "game/App/UI/RegisterGameUiTypes.h"

#include "game/App/UI/Viv3AWindow.h"
#include "platform/engine/Scene/ComponentTypes.h"
#include "toolkit/UI/RegisterWindowComponents.h"

namespace Brodix::UI {

void RegisterGameUiTypes(reflect::Registry& registry) {
    if (engine::ComponentTypes::Find("Brodix.UI.Viv3AWindow")) return;
    KestruneTools::UI::RegisterWindowComponents(registry);
    engine::RegisterComponent<Viv3AWindow>(registry, "Brodix.UI.Viv3AWindow").Base<KestruneTools::UI::Window>();
}

}  // namespace Brodix::UI
