/*
 * Registers the boot components under the names templates use, at most once however often it is
 * called.
 */
#include "game/App/Boot/RegisterBootTypes.h"

#include "game/App/Boot/BrodixNoInternetWindow.h"
#include "game/App/Boot/ConnectionChecker.h"
#include "game/App/Boot/Loader.h"
#include "game/App/Boot/LoaderAnim.h"
#include "game/App/UI/RegisterGameUiTypes.h"
#include "platform/engine/Scene/ComponentTypes.h"

namespace Brodix {

void RegisterBootTypes(reflect::Registry& registry) {
    // One name stands for the whole group, so a type added here needs no check of its own.
    if (engine::ComponentTypes::Find("Loader")) return;
    // The UI types go first because the window below names Viv3AWindow as its base.
    UI::RegisterGameUiTypes(registry);
    engine::RegisterComponent<Loader>(registry, "Loader");
    engine::RegisterComponent<LoaderAnim>(registry, "LoaderAnim");
    engine::RegisterComponent<ConnectionChecker>(registry, "ConnectionChecker");
    engine::RegisterComponent<UI::BrodixNoInternetWindow>(registry, "Brodix.UI.BrodixNoInternetWindow")
        .Base<UI::Viv3AWindow>()
        .Method("Close", &UI::BrodixNoInternetWindow::Close);
}

}  // namespace Brodix
