/*
 * Enters the game's controller classes in a reflection registry, each under a text name and linked
 * to its base class, and connects the levels controller's bonus-start hook to the analytics. The
 * calls are order-sensitive: moving one moves that controller in the order the root creates and
 * runs them. The base links form chains, so a skin controller is reachable both through its typed
 * template base and through the untyped base above it.
 */
#include "game/App/GameControllers.h"

#include "game/App/BrodixGameTime.h"
#include "game/App/Closet/ToysClosetController.h"
#include "game/App/HCAnalyticsManager.h"
#include "game/App/Levels/BrodixLevelsController.h"
#include "game/App/Money/BrodixMoneyController.h"
#include "game/App/Money/BrodixTipsCountController.h"
#include "game/App/RateUs/BrodixRateAppController.h"
#include "game/App/Skins/BrodixMoneySkinController.h"
#include "game/App/Skins/BrodixProgressSkinController.h"
#include "game/App/Skins/HandSkinController.h"
#include "game/App/Skins/LineSkinController.h"
#include "toolkit/ECSGame/Controller.h"
#include "toolkit/ECSGame/GameTimeController.h"
#include "toolkit/ECSGame/MoneySkinController.h"
#include "toolkit/ECSGame/PlayerMoneyController.h"
#include "toolkit/ECSGame/ProgressSkinController.h"

namespace Brodix {

void GameControllers::Register(reflect::Registry& reg) {
    using namespace KestruneTools::ECSGame;
    // The analytics live above the levels module: the controller reaches them through its hook.
    BrodixLevelsController::bonusLevelStarted = [](LevelType type) { HCAnalyticsManager::BonusLevelStart(type); };

    // The string is the registered name and is independent of the C++ name, so renaming a class in
    // code leaves it unchanged as long as the string stays.
    reg.Class<BrodixTipsCountController>("Brodix.BrodixTipsCountController").Base<Controller>();
    reg.Class<Closet::ToysClosetController>("Brodix.Closet.ToysClosetController").Base<Controller>();
    reg.Class<BrodixLevelsController>("Brodix.BrodixLevelsController").Base<Locations::LevelBasedController>();
    reg.Class<BrodixRateAppController>("Brodix.BrodixRateAppController").Base<Controller>();
    reg.Class<BrodixMoneySkinController>("Brodix.BrodixMoneySkinController").Base<MoneySkinController>();
    reg.Class<BrodixProgressSkinController>("Brodix.BrodixProgressSkinController").Base<ProgressSkinController>();
    // Abstract entries exist to be named as bases of the classes below; they are not controllers
    // to create.
    reg.Class<BrodixSkinController>("Brodix.BrodixSkinController").Base<Controller>().Abstract();
    // Each template instantiation is a separate C++ type, so the LineSkin and HandSkin versions
    // need an entry each.
    reg.Class<BrodixSkinControllerT<LineSkin>>("Brodix.BrodixSkinController<Brodix.LineSkin>")
        .Base<BrodixSkinController>()
        .Abstract();
    reg.Class<BrodixSkinControllerT<HandSkin>>("Brodix.BrodixSkinController<Brodix.HandSkin>")
        .Base<BrodixSkinController>()
        .Abstract();
    reg.Class<LineSkinController>("Brodix.LineSkinController").Base<BrodixSkinControllerT<LineSkin>>();
    reg.Class<HandSkinController>("Brodix.HandSkinController").Base<BrodixSkinControllerT<HandSkin>>();
    // Money updates after the player and game time after money: the framework's rules, which
    // these classes inherit, move them behind the framework's controllers registered next.
    reg.Class<BrodixMoneyController>("Brodix.BrodixMoneyController").Base<Player::Money::PlayerMoneyController>();
    reg.Class<BrodixGameTime>("Brodix.BrodixGameTime").Base<GameTimeController>();
}

}  // namespace Brodix
