/*
 * Describes the game's data types to the registry, giving each a name and a role: a component sits
 * on an entity as a single value, a buffer element is one item of a list on an entity. RegisterAll
 * then chains the records, the game's controllers and the framework's types into one pass over the
 * same registry.
 */
#include "game/App/GameRecords.h"

#include "game/App/GameControllers.h"

#include "game/App/BonusLevelIndexTag.h"
#include "game/App/BonusLevelPriority.h"
#include "game/App/BrodixSkin.h"
#include "game/App/BrodixSkinsData.h"
#include "game/App/ClosetInfo.h"
#include "game/App/CupboardSkin.h"
#include "game/App/HandSkin.h"
#include "game/App/LevelType.h"
#include "game/App/LineSkin.h"
#include "game/App/NeedleSkin.h"
#include "game/App/RateUsData.h"
#include "game/App/TipsCount.h"
#include "game/App/ToyInfo.h"
#include "platform/ecs/Markers.h"
#include "platform/ecs/RegisterTypes.h"
#include "toolkit/ECSGame/ECSGameTypes.h"
#include "toolkit/ECSGame/MoneyLevelSkinTypes.h"

namespace Brodix {

void GameRecords::Register(reflect::Registry& reg) {
    // The entity system's types go in first because the records below declare its marker
    // interfaces.
    ecs::RegisterTypes(reg);
    using ecs::IBufferElementData;
    using ecs::IComponentData;
    // This name carries no namespace prefix, unlike the others here. It is the name the record is
    // registered under, so adding the prefix would make it a different name.
    reg.Struct<TipsCount>("TipsCount").Implements<IComponentData>();
    reg.Struct<ClosetInfo>("Brodix.ClosetInfo").Implements<IComponentData>();
    reg.Struct<ToyInfo>("Brodix.ToyInfo").Implements<IBufferElementData>();
    reg.Enum<LevelType>("Brodix.LevelType");
    reg.Struct<BonusLevelIndexTag>("Brodix.BonusLevelIndexTag").Implements<IComponentData>();
    reg.Struct<BonusLevelPriority>("Brodix.BonusLevelPriority").Implements<IComponentData>();
    reg.Struct<RateUsData>("Brodix.RateUsData").Implements<IComponentData>();
    // LineSkin and HandSkin are also the template arguments that tell the two skin controllers
    // apart.
    reg.Struct<LineSkin>("Brodix.LineSkin").Implements<IComponentData>();
    reg.Struct<HandSkin>("Brodix.HandSkin").Implements<IComponentData>();
    reg.Struct<NeedleSkin>("Brodix.NeedleSkin").Implements<IComponentData>();
    reg.Struct<CupboardSkin>("Brodix.CupboardSkin").Implements<IComponentData>();
    reg.Struct<BrodixSkin>("Brodix.BrodixSkin").Implements<IBufferElementData>();
    reg.Struct<BrodixSkinsData>("Brodix.BrodixSkinsData").Implements<IComponentData>();
}

void GameRecords::RegisterAll(reflect::Registry& reg) {
    Register(reg);
    GameControllers::Register(reg);
    KestruneTools::ECSGame::RegisterECSGameTypes(reg);
    KestruneTools::ECSGame::RegisterMoneyLevelSkinTypes(reg);
}

}  // namespace Brodix
