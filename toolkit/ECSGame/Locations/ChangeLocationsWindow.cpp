/*
 * Connects the OK button to the move to the next location.
 */
#include "toolkit/ECSGame/Locations/ChangeLocationsWindow.h"

#include "toolkit/ECSGame/LocationsView.h"
#include "toolkit/ECSGame/LocationsController.h"

namespace KestruneTools::ECSGame::Locations {

void ChangeLocationsWindow::Awake() {
    if (ui::Button* ok = okButton.get())
        ok->onClick.Add(engine::Ref<ChangeLocationsWindow>(this), [this] { OnChangeLocationPressed(); });
}

void ChangeLocationsWindow::OnChangeLocationPressed() {
    // The window hides before the move is tried and stays hidden if ChangeLocation refuses, since
    // its result is not read.
    SetShown(false);
    if (LocationsController* c = LocationsView::controller()) c->ChangeLocation();
}

}  // namespace KestruneTools::ECSGame::Locations
