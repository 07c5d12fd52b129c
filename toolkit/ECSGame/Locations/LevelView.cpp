/*
 * Gives a level its display name, either the one set in the template or one numbered from the
 * current index.
 */
#include "toolkit/ECSGame/Locations/LevelView.h"

#include "platform/base/Log.h"
#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/ECSGame/WinnableLocationsController.h"

#include <fmt/format.h>

namespace KestruneTools::ECSGame {

std::string LevelView::locationName() const {
    if (!_locationName.empty()) return _locationName;
    if (!Controller::Get<Locations::WinnableLocationsController>()) {
        engine::Log::Error("LevelView \"{0}\": no levels controller to number the level", name());
        return "LEVEL";
    }
    // Widened before adding 1, so the largest int cannot overflow; index 0 gives "LEVEL 1".
    const long long number = static_cast<long long>(Locations::LocationsController::currLocationInd()) + 1;
    return fmt::format("LEVEL {0}", number);
}

}  // namespace KestruneTools::ECSGame
