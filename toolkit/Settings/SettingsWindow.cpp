/*
 * Opens the settings dialog by passing the window manager the template named in the module's
 * settings, and reports the failure when no window comes back.
 */
#include "toolkit/Settings/SettingsWindow.h"

#include "toolkit/Settings/SettingsModuleSettings.h"
#include "toolkit/UI/Windows.h"

namespace KestruneTools::UI {

void SettingsWindow::Show() {
    SettingsWindow* window = Windows::Get<SettingsWindow>(SettingsModuleSettings::instance().window.Load(), true);
    if (!window) {
        Windows::ReportMissing(typeid(SettingsWindow), "show");
        return;
    }
    window->SetShown(true);
}

}  // namespace KestruneTools::UI
