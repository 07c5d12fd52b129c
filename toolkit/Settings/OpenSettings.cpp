/*
 * Ties a button to the settings window; the click goes through a virtual method, so a subclass can
 * change what it does.
 */
#include "toolkit/Settings/OpenSettings.h"

#include "toolkit/Settings/SettingsWindow.h"
#include "toolkit/UI/ButtonClicks.h"

namespace KestruneTools::UI {

void OpenSettings::Awake() {
    if (ui::Button* b = button.get()) ButtonClicks::Bind(*b, *this, [this] { OnOpenSettingsPressed(); });
}

void OpenSettings::OnOpenSettingsPressed() { SettingsWindow::Show(); }

}  // namespace KestruneTools::UI
