#include "game/App/RateUs/BrodixRateAppController.h"

#include "toolkit/ECSGame/ECSUtils.h"

namespace Brodix {

namespace ECSUtils = KestruneTools::ECSGame::ECSUtils;

ecs::Entity BrodixRateAppController::entity() { return ECSUtils::GetSingleEntity<RateUsData>(true); }

RateUsData BrodixRateAppController::data() { return ECSUtils::GetSingleComponentData<RateUsData>(true); }

void BrodixRateAppController::InitDefault() { CreateEntity(); }

void BrodixRateAppController::OnInited() {
    if (entity().IsNull()) CreateEntity();
}

void BrodixRateAppController::CreateEntity() { ECSUtils::CreateEntity(RateUsData{0}); }

}  // namespace Brodix
