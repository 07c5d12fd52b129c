#include "game/App/Levels/RegisterLevelsTypes.h"

#include "game/App/Levels/BrodixMoneyConfig.h"
#include "game/App/Levels/LevelConfig.h"
#include "game/App/Levels/LevelsConfig.h"
#include "platform/engine/ComponentTypes.h"

namespace Brodix {

void RegisterLevelsTypes(reflect::Registry& registry) {
    if (engine::ComponentTypes::Find("Brodix.BrodixMoneyConfig")) return;
    registry.Struct<LevelConfig>("Brodix.LevelConfig");
    engine::RegisterComponent<BrodixMoneyConfig>(registry, "Brodix.BrodixMoneyConfig");
    engine::RegisterComponent<LevelsConfig>(registry, "Brodix.LevelsConfig");
}

}  // namespace Brodix
