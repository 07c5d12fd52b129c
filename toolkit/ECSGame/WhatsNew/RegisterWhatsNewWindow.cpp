/*
 * Registers the window system's components and then the what's-new window, declaring UI::Window as
 * its base, so one call covers both.
 */
#include "toolkit/ECSGame/WhatsNew/RegisterWhatsNewWindow.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "toolkit/ECSGame/WhatsNew/NewVersionWindow.h"
#include "toolkit/UI/RegisterWindowComponents.h"

namespace KestruneTools::ECSGame::DataMigration {

void RegisterWhatsNewWindow(reflect::Registry& reg) {
    UI::RegisterWindowComponents(reg);
    engine::RegisterComponent<NewVersionWindow>(reg, "KestruneTools.ECSGame.DataMigration.NewVersionWindow")
        .Base<UI::Window>();
}

}  // namespace KestruneTools::ECSGame::DataMigration
