#include "game/App/GameControllers.h"

#include "game/App/HCAnalyticsManager.h"
#include "game/App/Levels/BrodixLevelsController.h"
#include "game/App/Money/BrodixMoneyController.h"
#include "game/App/Money/BrodixTipsCountController.h"
#include "toolkit/ECSGame/Controller.h"
#include "toolkit/ECSGame/PlayerMoneyController.h"

namespace Brodix {

void GameControllers::Register(reflect::Registry& reg) {
    using namespace KestruneTools::ECSGame;
    // The analytics live above the levels module: the controller reaches them through its hook.
    BrodixLevelsController::bonusLevelStarted = [](LevelType type) { HCAnalyticsManager::BonusLevelStart(type); };

    reg.Class<BrodixTipsCountController>("Brodix.BrodixTipsCountController").Base<Controller>();
    reg.Class<BrodixLevelsController>("Brodix.BrodixLevelsController").Base<Locations::LevelBasedController>();
    // Money updates after the player: the framework's rule, which the class inherits, moves it
    // behind the framework's controllers registered next.
    reg.Class<BrodixMoneyController>("Brodix.BrodixMoneyController").Base<Player::Money::PlayerMoneyController>();
}

}  // namespace Brodix
