#pragma once
// Registers the player, money, locations and skins records and controllers. Call right after
// RegisterECSGameTypes: the records enter the save schema in this order, after the framework's
// own (the records of money soaking belong between PlayerMoney and LocationsData).
#include "platform/reflect/Registry.h"

namespace KestruneTools::ECSGame {

void RegisterMoneyLevelSkinTypes(reflect::Registry& registry);

}  // namespace KestruneTools::ECSGame
