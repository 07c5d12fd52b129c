/*
 * Keeps one counter in the world and derives from it whether the request is due. Only a counter of
 * 0 can pass, so the first counted showing closes the gate, and nothing here sets an existing
 * counter back to 0. InitDefault and OnInited see to it that the record exists, which the other
 * methods rely on when they read or change it.
 */
#include "game/App/RateUs/BrodixRateAppController.h"

#include "game/Sewing/Config/GameConfig.h"
#include "platform/base/Log.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/ECSGame/LocationsController.h"

#include <cstdint>
#include <exception>
#include <limits>

namespace Brodix {

namespace U = KestruneTools::ECSGame::ECSUtils;

ecs::Entity BrodixRateAppController::entity() { return U::GetSingleEntity<RateUsData>(); }

RateUsData BrodixRateAppController::data() { return U::GetSingleComponentData<RateUsData>(); }

void BrodixRateAppController::InitDefault() {
    Controller::InitDefault();
    CreateEntity();
}

void BrodixRateAppController::OnInited() {
    Controller::OnInited();
    // A second record would break the single-entity lookups, so one is made only when none is
    // found.
    if (U::GetSingleEntity<RateUsData>(true).IsNull()) CreateEntity();
}

void BrodixRateAppController::CreateEntity() { U::CreateEntity(RateUsData{0}); }

bool BrodixRateAppController::IsRateUsToShow() const {
    if (data().showTimes != 0) return false;
    const GameConfig* config = GameConfig::instance();
    const int adsLevel = config ? config->showAdsAfterLevel : GameConfigFields{}.showAdsAfterLevel;
    try {
        const std::int64_t level = KestruneTools::ECSGame::Locations::LocationsController::currLocationInd();
        // The subtraction is done in 64 bits, so even the lowest int cannot overflow. With
        // showAdsAfterLevel at 5, level index 4 is the first to pass.
        return level >= std::int64_t{adsLevel} - 1;
    } catch (const std::exception& e) {
        engine::Log::Error("rate-us: no current level ({0}); the request is not due", e.what());
        return false;
    }
}

bool BrodixRateAppController::TryShowRateUs() {
    if (!IsRateUsToShow()) return false;
    // Counted before the event, so a RateShown listener that asks IsRateUsToShow already gets
    // false.
    IncrementShown();
    RateShown.Invoke();
    return true;
}

void BrodixRateAppController::StateAsShown() {
    IncrementShown();
    RateShown.Invoke();
}

void BrodixRateAppController::IncrementShown() {
    U::ModifyComponent<RateUsData>(entity(), [](RateUsData& d) {
        if (d.showTimes < 0 || d.showTimes == std::numeric_limits<std::int32_t>::max()) return;
        ++d.showTimes;
    });
}

void BrodixRateAppController::NeverShowAgain() {
    U::ModifyComponent<RateUsData>(entity(), [](RateUsData& d) { d.showTimes = -1; });
}

}  // namespace Brodix
