/*
 * Shared behaviour of the end-of-level windows: caption and vibration on showing, the restart
 * path, and the choice of who runs a routine. A missing label, locations view or levels controller
 * skips its own step and the rest still runs.
 */
#include "toolkit/ECSGame/Levels/EndLevelWindow.h"

#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/ECSGame/Levels/MainMenuWindow.h"
#include "toolkit/ECSGame/Locations/LevelBasedView.h"
#include "toolkit/ECSGame/LocationsView.h"
#include "toolkit/Services/Vibration.h"
#include "toolkit/UI/Windows.h"

namespace KestruneTools::ECSGame::Levels {

Locations::WinnableLocationsController* EndLevelWindow::levelsController() {
    return Controller::Get<Locations::WinnableLocationsController>();
}

std::string EndLevelWindow::shownText() const {
    const LocationsView* view = LocationsView::instance();
    return view ? view->LocationName() : std::string();
}

void EndLevelWindow::OnEnable() {
    LevelBasedView::SetLevelText("");
    if (ui::Label* label = shownTextLabel.get()) label->SetText(shownText());
    Vibration::Vibrate();
}

void EndLevelWindow::OnRestartLevelPressed() {
    SetShown(false);
    // Restart comes before the menu, because MainMenuWindow::Show calls GoToMenu on this same
    // controller and then refills the caption that OnEnable cleared.
    if (auto* levels = levelsController()) levels->RestartLocation();
    MainMenuWindow::Show();
}

void EndLevelWindow::StartOnManager(engine::Routine routine) {
    if (UI::Windows* manager = UI::Windows::instance()) manager->StartRoutine(std::move(routine));
    else StartRoutine(std::move(routine));
}

}  // namespace KestruneTools::ECSGame::Levels
