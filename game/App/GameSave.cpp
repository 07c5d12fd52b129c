#include "game/App/GameSave.h"

#include "game/App/BonusLevelPriority.h"
#include "game/App/ClosetInfo.h"
#include "game/App/GameRecords.h"
#include "game/App/RateUsData.h"
#include "game/App/TipsCount.h"
#include "game/Migration/MigrationSteps.h"
#include "toolkit/ECSGame/DataVersion.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/Migration.h"
#include "toolkit/ECSGame/GameTimeController.h"
#include "toolkit/ECSGame/GameTimeData.h"
#include "toolkit/ECSGame/Ids.h"
#include "toolkit/ECSGame/IsPlayer.h"
#include "toolkit/ECSGame/Level.h"
#include "toolkit/ECSGame/LocationsController.h"
#include "toolkit/ECSGame/LocationsData.h"
#include "toolkit/ECSGame/PlayerController.h"
#include "toolkit/ECSGame/PlayerMoney.h"
#include "toolkit/ECSGame/SaveFront.h"
#include "toolkit/core/Build/BuildModeSettings.h"

namespace Brodix {

void GameSave::Setup() {
    static bool registered = false;
    if (!registered) {
        registered = true;
        GameRecords::RegisterAll(reflect::Registry::Default());
        Sewing::MigrationSteps::Register();
    }

    auto& env = KestruneTools::ECSGame::DataMigration::Migration::environment();
    env.currentVersion = [] { return KestruneTools::ECSGame::DataVersion::versionInd(); };
    env.isRelease = [] { return KestruneTools::BuildModeSettings::release(); };

    using namespace KestruneTools::ECSGame;
    // A record that a controller of this build creates with a fresh world, and that is read
    // as present ever after, must be on exactly one entity; the others may be absent in an
    // older save (their owners add them at start) but never doubled.
    const reflect::Registry& reg = reflect::Registry::Default();
    auto createdBy = [&](const reflect::TypeInfo& owner) {
        for (const reflect::TypeInfo* t : reg.GetAllDerivedTypes(owner))
            if (t->CanCreateInstance()) return true;
        return owner.CanCreateInstance() && reg.Contains(owner);
    };
    SaveFront::SetSingletonRules({
        {&reflect::TypeOf<Player::IsPlayer>(), createdBy(reflect::TypeOf<Player::PlayerController>())},
        {&reflect::TypeOf<Locations::LocationsData>(), createdBy(reflect::TypeOf<Locations::LocationsController>())},
        {&reflect::TypeOf<GameTimeData>(), createdBy(reflect::TypeOf<GameTimeController>())},
        {&reflect::TypeOf<Level>(), false},
        {&reflect::TypeOf<Player::Money::PlayerMoney>(), false},
        {&reflect::TypeOf<Ids>(), false},
        {&reflect::TypeOf<TipsCount>(), false},
        {&reflect::TypeOf<ClosetInfo>(), false},
        {&reflect::TypeOf<BonusLevelPriority>(), false},
        {&reflect::TypeOf<RateUsData>(), false},
    });
}

}  // namespace Brodix
