/*
 * Creates the location buttons once, when the panel awakes, and afterwards only changes which of
 * them can be pressed. A button's position in the list is its location index, and both the jump
 * and Refresh rely on that.
 */
#include "toolkit/DebugTools/Framework/LocationsDebugView.h"

#include "platform/base/Log.h"
#include "toolkit/ECSGame/LocationsController.h"
#include "toolkit/ECSGame/LocationsView.h"

#include <fmt/format.h>

#include <exception>

namespace KestruneTools {

namespace {
using ECSGame::Locations::LocationsController;

// Reads the current location index; false (logged) when the locations entity is missing.
bool CurrentIndex(int& index) {
    try {
        index = LocationsController::currLocationInd();
        return true;
    } catch (const std::exception& ex) {
        engine::Log::Error("the locations item cannot read the current location: {0}", ex.what());
        return false;
    }
}
}  // namespace

void LocationsDebugView::AwakePlaying() {
    buttonTemplate = &AddControl<DebugButton>();
    buttonTemplate->visible = false;
    buttons = {buttonTemplate};
    LocationsController* controller = ECSGame::LocationsView::controller();
    const ECSGame::LocationsView* view = ECSGame::LocationsView::instance();
    // Both are needed: the controller gives the count, the view the names.
    const int count = controller && view ? controller->locationsCount() : 0;
    for (int i = 0; i < count; ++i) {
        DebugButton& b = i == 0 ? *buttonTemplate : AddControl<DebugButton>();
        // The first button is already in the list, so only later ones are appended.
        if (i > 0) buttons.push_back(&b);
        b.visible = true;
        b.text = fmt::format("{0}. {1}", i + 1, view->GetTemplateName(i));
        b.onClick.Add([this, i] {
            // The controller is fetched again on each press, because the one seen at creation may
            // be gone.
            if (LocationsController* c = ECSGame::LocationsView::controller()) c->DebugChangeLocation(i);
            Refresh();
        });
    }
    // Without locations the hidden first button must not stay in the list as location 0.
    if (count <= 0) buttons.clear();
}

void LocationsDebugView::OnEnablePlaying() {
    ECSModuleDebugPanel::OnEnablePlaying();
    Refresh();
}

void LocationsDebugView::Refresh() {
    int current = -1;
    // The controller is tested first, so its absence logs nothing. The index -1 matches no button
    // and leaves all usable; with three buttons and index 1, buttons 0 and 2 are usable.
    if (!ECSGame::LocationsView::controller() || !CurrentIndex(current)) current = -1;
    for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->interactable = static_cast<int>(i) != current;
}

}  // namespace KestruneTools
