/*
 * Keeps the current index on the single locations entity and passes every move, restart and hide
 * through SetLocation, which stores the index and then notifies controllers and views.
 */
#include "toolkit/ECSGame/LocationsController.h"

#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/ECSGame/ILocationChanged.h"
#include "toolkit/ECSGame/ILocationSet.h"
#include "toolkit/ECSGame/ViewControllerBase.h"
#include "toolkit/core/Build/BuildMode.h"

#include <cstdint>

namespace KestruneTools::ECSGame::Locations {

void LocationsController::InitDefault() {
    // The entity must exist before SetLocation, which reads the previous index from it. It starts
    // at 0, so a default of 0 counts as set but not as changed.
    ECSUtils::CreateEntity(LocationsData{0});
    SetLocation(defaultLocationInd());
}

int LocationsController::GetTemplateInd(int locationInd) const {
    if (!loop()) return locationInd;
    // When looping, the index wraps over the templates: with 3 locations, index 7 shows template
    // 1.
    const int count = locationsCount();
    // In 64 bits: INT_MIN % -1 overflows an int.
    return count == 0 ? locationInd : static_cast<int>(static_cast<std::int64_t>(locationInd) % count);
}

int LocationsController::defaultLocationInd() const { return BuildMode::develop() ? debugLocation() : 0; }

bool LocationsController::ChangeLocation() {
    if (isMaxLocation() || !canChangePrivate()) return false;
    SetLocation(currLocationInd() + 1);
    return true;
}

void LocationsController::RestartLocation() { SetLocation(currLocationInd()); }

void LocationsController::SetLocation(int newLocationInd) {
    const int previous = currLocationInd();
    // Stored before the notifications, so a receiver that reads currLocationInd() already gets the
    // new index.
    ECSUtils::ModifyComponent<LocationsData>(e(), [&](LocationsData& d) { d.currLocationInd = newLocationInd; });
    GameRoot* r = root();
    if (!r) return;
    for (Controller* c : r->controllers())
        if (auto* receiver = dynamic_cast<ILocationSet*>(c)) receiver->OnLocationSet(newLocationInd);
    for (ViewControllerBase* v : r->views())
        if (auto* receiver = dynamic_cast<ILocationSet*>(v)) receiver->OnLocationSet(newLocationInd);
    // A restart ends here: receivers hear that the location was set, not that it changed.
    if (newLocationInd == previous) return;
    for (Controller* c : r->controllers())
        if (auto* receiver = dynamic_cast<ILocationChanged*>(c)) receiver->OnLocationChanged(newLocationInd);
}

}  // namespace KestruneTools::ECSGame::Locations
