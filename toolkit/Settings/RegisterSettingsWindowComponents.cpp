/*
 * Registers the settings window, its customization and the button that opens it, all under one
 * name prefix.
 */
#include "toolkit/Settings/RegisterSettingsWindowComponents.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "toolkit/Settings/OpenSettings.h"
#include "toolkit/Settings/SettingsCustomization.h"
#include "toolkit/Settings/SettingsWindow.h"
#include "toolkit/UI/RegisterWindowComponents.h"

namespace KestruneTools::UI {

void RegisterSettingsWindowComponents(reflect::Registry& reg) {
    // Has to come first: Window and WindowCustomization, named as bases below, belong to the
    // window system.
    RegisterWindowComponents(reg);
    const std::string ns = "KestruneTools.UI.";
    engine::RegisterComponent<SettingsWindow>(reg, ns + "SettingsWindow").Base<Window>();
    engine::RegisterComponent<SettingsCustomization>(reg, ns + "SettingsCustomization").Base<WindowCustomization>();
    // The method is registered under its own string, which a C++ rename leaves as it was.
    engine::RegisterComponent<OpenSettings>(reg, ns + "OpenSettings")
        .Method("OnOpenSettingsPressed", &OpenSettings::OnOpenSettingsPressed);
}

}  // namespace KestruneTools::UI
