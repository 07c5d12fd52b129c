/*
 * Builds the display name of a shown level and watches its sewing progress in a routine.
 * OnLocationShown() starts the routine, and two flags hold it to one running check and one request
 * per view.
 */
#include "game/App/Levels/BrodixLevelView.h"

#include "game/App/Levels/LevelConfig.h"
#include "game/Sewing/Play/SewingManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/RoutineWait.h"
#include "platform/engine/Scene/SceneObject.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/ECSGame/LocationsController.h"
#include "toolkit/ECSGame/LocationsData.h"

#include <fmt/format.h>

namespace Brodix {

std::string BrodixLevelView::locationName() const {
    if (!_locationName.empty()) return _locationName;
    namespace ECSUtils = KestruneTools::ECSGame::ECSUtils;
    using KestruneTools::ECSGame::Locations::LocationsData;
    const ecs::Entity locations = ECSUtils::GetSingleEntity<LocationsData>(true);
    // Added in 64 bits, so the largest index cannot overflow: index 4 gives number 5, and a
    // missing record gives 1.
    const std::int64_t number =
        locations.IsNull() ? 1 : std::int64_t{ECSUtils::GetComponentData<LocationsData>(locations).currLocationInd} + 1;
    return fmt::format("{0} {1}", LevelConfig::Translate("UI_Header_Level"), number);
}

void BrodixLevelView::OnLocationShown() {
    if (checking_ || midLevelAsked_) return;
    checking_ = true;
    StartRoutine(MidLevelCheck());
}

engine::Routine BrodixLevelView::MidLevelCheck() {
    while (true) {
        // Looked up again on each pass, so a manager that is not there yet only means another
        // wait.
        const Sewing::SewingManager* sewing = gameObject().GetComponentInChildren<Sewing::SewingManager>(true);
        if (sewing && sewing->LevelCompletePercent >= kMidLevelPercent) {
            // Set before the call, so the request counts as made even with no callback installed.
            midLevelAsked_ = true;
            checking_ = false;
            if (askMidLevelInterstitial) askMidLevelInterstitial();
            co_return;
        }
        co_await engine::WaitSeconds(1);
    }
}

}  // namespace Brodix
