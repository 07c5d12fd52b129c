/*
 * Enters the toolkit's game types in the reflection registry under their namespaced names. The
 * entity world's own types go first, followed by interfaces and enums, then component and buffer
 * records, and finally the controllers with their bases, interfaces and update order. These
 * relations are written out by hand, so a change to a class's inheritance has to be repeated here.
 */
#include "toolkit/ECSGame/ECSGameTypes.h"

#include "platform/ecs/Markers.h"
#include "platform/ecs/RegisterTypes.h"
#include "toolkit/ECSGame/Controller.h"
#include "toolkit/ECSGame/DurableProcessSystem.h"
#include "toolkit/ECSGame/GameRunningType.h"
#include "toolkit/ECSGame/GameTimeController.h"
#include "toolkit/ECSGame/IdsController.h"
#include "toolkit/ECSGame/IOnSceneLoaded.h"
#include "toolkit/ECSGame/OfflineType.h"
#include "toolkit/ECSGame/PlayerMoneyController.h"
#include "toolkit/ECSGame/StringChar.h"
#include "toolkit/ECSGame/ViewControllerBase.h"

namespace KestruneTools::ECSGame {

void RegisterECSGameTypes(reflect::Registry& reg) {
    // Runs before the entries below that name ecs types, such as IComponentData and SystemBase.
    ecs::RegisterTypes(reg);
    const std::string ns = "KestruneTools.ECSGame.";

    // DurableProcess has no C++ base class; its Implements call below is what ties it to this
    // interface in the registry.
    reg.Interface<IDurableProcess>(ns + "IDurableProcess");
    reg.Interface<IOfflineTimeReceiver>(ns + "IOfflineTimeReceiver");
    reg.Interface<IOnSceneLoaded>(ns + "IOnSceneLoaded");
    reg.Enum<OfflineType>(ns + "OfflineType");
    reg.Enum<GameRunningType>(ns + "GameRunningType");

    // Components, in schema order.
    reg.Struct<DurableProcess>(ns + "DurableProcess").Implements<ecs::IComponentData>().Implements<IDurableProcess>();
    reg.Struct<Id>(ns + "Id").Implements<ecs::IComponentData>();
    reg.Struct<Ids>(ns + "Ids").Implements<ecs::IComponentData>();
    reg.Struct<GameTimeData>(ns + "GameTimeData").Implements<ecs::IComponentData>();
    // List elements.
    reg.Struct<StringChar>(ns + "StringChar").Implements<ecs::IBufferElementData>();

    reg.Class<Controller>(ns + "Controller").Base<ecs::SystemBase>().Abstract();
    reg.Class<ViewControllerBase>(ns + "ViewControllerBase").Abstract();
    // Game time updates after the money controller (and so after the player).
    reg.Class<GameTimeController>(ns + "GameTimeController")
        .Base<Controller>()
        .Implements<IOfflineTimeReceiver>()
        .Abstract()
        .Marker(ecs::UpdateAfter::Of<Player::Money::PlayerMoneyController>());
    // Each instantiation of the template is a separate C++ type, so a system for another record
    // type needs its own entry, with the record's full name between the brackets.
    reg.Class<AbstractDurableProcessSystem<DurableProcess>>(ns + "AbstractDurableProcessSystem<" + ns +
                                                            "DurableProcess>")
        .Base<Controller>()
        .Implements<IOfflineTimeReceiver>()
        .Abstract();
    // Offline time reception is stated on the base entry and not repeated here; unlike that base,
    // this class is not marked abstract.
    reg.Class<DurableProcessSystem>(ns + "DurableProcessSystem").Base<AbstractDurableProcessSystem<DurableProcess>>();
    reg.Class<IdsController>(ns + "IdsController").Base<Controller>();
}

}  // namespace KestruneTools::ECSGame
