/*
 * Describes the player, money, location and skin types to the reflection registry: interfaces and
 * enums first, then component structs, the list element and the controllers. It creates none of
 * them; an entry gives a type its registered name and, where they apply, its base, interfaces,
 * abstract mark and update order. The sequence of calls is itself part of the result, because
 * saved records follow it.
 */
#include "toolkit/ECSGame/MoneyLevelSkinTypes.h"

#include "platform/ecs/Markers.h"
#include "toolkit/ECSGame/ILocationChanged.h"
#include "toolkit/ECSGame/ILocationLeave.h"
#include "toolkit/ECSGame/ILocationPlay.h"
#include "toolkit/ECSGame/ILocationSet.h"
#include "toolkit/ECSGame/IncomeMultiplier.h"
#include "toolkit/ECSGame/IsPlayer.h"
#include "toolkit/ECSGame/Level.h"
#include "toolkit/ECSGame/LevelBasedController.h"
#include "toolkit/ECSGame/LocationsData.h"
#include "toolkit/ECSGame/LocationsViewController.h"
#include "toolkit/ECSGame/MoneySkin.h"
#include "toolkit/ECSGame/MoneySkinController.h"
#include "toolkit/ECSGame/MoneySoaking.h"
#include "toolkit/ECSGame/PlayerController.h"
#include "toolkit/ECSGame/PlayerMoney.h"
#include "toolkit/ECSGame/PlayerMoneyController.h"
#include "toolkit/ECSGame/ProgressSkin.h"
#include "toolkit/ECSGame/ProgressSkinController.h"
#include "toolkit/ECSGame/Skin.h"
#include "toolkit/ECSGame/SkinsData.h"

namespace KestruneTools::ECSGame {

void RegisterMoneyLevelSkinTypes(reflect::Registry& reg) {
    using namespace Locations;
    using namespace Player;
    using namespace Player::Money;
    const std::string ns = "KestruneTools.ECSGame.";

    // The interfaces come before the controllers below that list ILocationSet among theirs.
    reg.Interface<ILocationSet>(ns + "ILocationSet");
    reg.Interface<ILocationChanged>(ns + "ILocationChanged");
    reg.Interface<ILocationPlay>(ns + "ILocationPlay");
    reg.Interface<ILocationLeave>(ns + "ILocationLeave");
    // A plus sign joins a nested type to its owner, so Level::State is registered as
    // KestruneTools.ECSGame.Level+State.
    reg.Enum<Level::State>(ns + "Level+State");
    reg.Enum<CurrencyType>(ns + "Player.Money.CurrencyType");
    reg.Enum<MoneySoaking::State>(ns + "Player.Money.MoneySoaking+State");

    // Components, in schema order.
    reg.Struct<Level>(ns + "Level").Implements<ecs::IComponentData>();
    // A struct inserted among these would shift the place of those after it in the save schema.
    reg.Struct<MoneySkin>(ns + "MoneySkin").Implements<ecs::IComponentData>();
    reg.Struct<ProgressSkin>(ns + "ProgressSkin").Implements<ecs::IComponentData>();
    reg.Struct<SkinsData>(ns + "SkinsData").Implements<ecs::IComponentData>();
    reg.Struct<IsPlayer>(ns + "Player.IsPlayer").Implements<ecs::IComponentData>();
    reg.Struct<IncomeMultiplier>(ns + "Player.Money.IncomeMultiplier").Implements<ecs::IComponentData>();
    reg.Struct<PlayerMoney>(ns + "Player.Money.PlayerMoney").Implements<ecs::IComponentData>();
    reg.Struct<MoneySoaking>(ns + "Player.Money.MoneySoaking").Implements<ecs::IComponentData>();
    reg.Struct<LocationsData>(ns + "Locations.LocationsData").Implements<ecs::IComponentData>();
    // List elements.
    reg.Struct<Skin>(ns + "Skin").Implements<ecs::IBufferElementData>();

    // Unlike the other controllers entered through reg.Class here, this one carries no abstract
    // mark.
    reg.Class<PlayerController>(ns + "Player.PlayerController").Base<Controller>();
    // The marker states the update order explicitly: money comes after the player controller.
    reg.Class<PlayerMoneyController>(ns + "Player.Money.PlayerMoneyController")
        .Base<Controller>()
        .Abstract()
        .Marker(ecs::UpdateAfter::Of<PlayerController>());
    reg.Class<LocationsController>(ns + "Locations.LocationsController").Base<Controller>().Abstract();
    // ILocationSet is listed at this level; LevelBasedController below names this class as its
    // base and does not list it again.
    reg.Class<WinnableLocationsController>(ns + "Locations.WinnableLocationsController")
        .Base<LocationsController>()
        .Implements<ILocationSet>()
        .Abstract();
    reg.Class<LevelBasedController>(ns + "Locations.LevelBasedController")
        .Base<WinnableLocationsController>()
        .Abstract();
    reg.Class<SkinsController>(ns + "SkinsController").Base<Controller>().Abstract();
    // Each instantiation of the template is a type of its own and needs its own entry, with the
    // argument's full name in angle brackets. The chain for money skins runs Controller,
    // SkinsController, SkinsControllerT<MoneySkin>, MoneySkinController; progress skins have a
    // parallel one.
    reg.Class<SkinsControllerT<MoneySkin>>(ns + "SkinsController<" + ns + "MoneySkin>")
        .Base<SkinsController>()
        .Abstract();
    reg.Class<SkinsControllerT<ProgressSkin>>(ns + "SkinsController<" + ns + "ProgressSkin>")
        .Base<SkinsController>()
        .Abstract();
    reg.Class<MoneySkinController>(ns + "MoneySkinController").Base<SkinsControllerT<MoneySkin>>().Abstract();
    reg.Class<ProgressSkinController>(ns + "ProgressSkinController")
        .Base<SkinsControllerT<ProgressSkin>>()
        .Abstract();
    RegisterViewController<LocationsViewController>(reg, ns + "Locations.LocationsViewController")
        .Implements<ILocationSet>();
}

}  // namespace KestruneTools::ECSGame
