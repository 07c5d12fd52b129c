/*
 * Polls the locations controller each frame and compares the answer with the last index and
 * availability seen, showing a location or offering the move when they differ.
 */
#include "toolkit/ECSGame/LocationsView.h"

#include "platform/engine/Scene/Ref.h"
#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/ECSGame/LocationsController.h"

namespace KestruneTools::ECSGame {

Locations::LocationsController* LocationsView::controller() {
    GameRoot* root = Controller::root();
    return root ? root->Get<Locations::LocationsController>() : nullptr;
}

void LocationsView::Reset() {
    // -2 means nothing has been shown yet, distinct from -1 for hidden locations, so the next
    // update shows even an unchanged index.
    prevLocationInd = -2;
    prevCanChange = false;
}

void LocationsView::UpdateView() {
    Locations::LocationsController* c = controller();
    if (!c) return;
    const bool canChange = c->canChange();
    // Fires only on the turn from unavailable to available, and not before a location has been
    // shown or while locations are hidden.
    if (canChange && prevLocationInd >= 0 && !prevCanChange) OnChangeLocationBecomeAvailable();
    prevCanChange = canChange;
    const int ind = Locations::LocationsController::currLocationInd();
    if (ind == prevLocationInd) return;
    ShowLocation(ind);
    OnLocationShown();
    // Skipped for the first showing after a reset, which is not a change.
    if (prevLocationInd != -2) OnLocationChanged(ind);
    prevLocationInd = ind;
}

void LocationsView::Start() {
    UpdateView();
    if (GameRoot* root = Controller::root()) {
        worldInitedHandle_ = root->onWorldInited.Add(engine::Ref<LocationsView>(this), [this] { Reset(); });
    }
}

void LocationsView::Update() { UpdateView(); }

void LocationsView::OnDestroy() {
    if (GameRoot* root = GameRoot::instance.get()) root->onWorldInited.Remove(worldInitedHandle_);
}

}  // namespace KestruneTools::ECSGame
