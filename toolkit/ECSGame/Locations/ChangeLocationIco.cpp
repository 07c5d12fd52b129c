/*
 * Binds the change button once in Start, then redraws the icon by asking the root's locations
 * controller anew on each UpdateView, so nothing has to notify it of a change.
 */
#include "toolkit/ECSGame/Locations/ChangeLocationIco.h"

#include "toolkit/ECSGame/LocationsController.h"
#include "toolkit/ECSGame/LocationsView.h"
#include "toolkit/core/Utils/NumberFormat.h"

namespace KestruneTools::ECSGame::Locations {

void ChangeLocationIco::Start() {
    if (ui::Button* button = changeLocationButton.get())
        button->onClick.Add(engine::Ref<ChangeLocationIco>(this), [this] { OnChangeLocationPressed(); });
    // Drawn here as well as in Update, so the icon does not show the template's values before its
    // first update.
    UpdateView();
}

void ChangeLocationIco::UpdateView() {
    LocationsController* c = LocationsView::controller();
    if (!c) return;
    const bool canChange = c->canChange();
    if (engine::SceneObject* parent = canChangeParent.get()) parent->SetActive(canChange);
    if (UI::DisablableLayoutElement* element = canChangeInLayout.get()) element->SetShown(canChange);
    const int ind = LocationsController::currLocationInd();
    if (ui::Label* label = currMultiplier.get()) label->SetText("x" + Utils::ToStringWithSuffixes(c->GetMultiplier(ind)));
    if (ui::Label* label = nextMultiplier.get()) {
        // The next index is worked out in 64 bits: the last int has no next one.
        const bool none = c->isMaxLocation() || ind == INT32_MAX;
        // An empty text clears the multiplier of an earlier location. A looping controller has no
        // last location, so GetMultiplier can be asked for an index at or past locationsCount().
        label->SetText(none ? std::string() : "x" + Utils::ToStringWithSuffixes(c->GetMultiplier(ind + 1)));
    }
    if (ui::Button* button = changeLocationButton.get()) button->interactable = canChange;
}

}  // namespace KestruneTools::ECSGame::Locations
