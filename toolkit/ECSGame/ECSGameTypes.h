#pragma once
// Registers the framework's types: component records and list elements (their order here is
// their order in the save schema), interfaces, the Controller and view-controller bases and
// the framework's own controllers. Call after ecs::RegisterTypes and after the game's own
// records and controllers.
#include "platform/reflect/Registry.h"

namespace KestruneTools::ECSGame {

void RegisterECSGameTypes(reflect::Registry& registry);

}  // namespace KestruneTools::ECSGame
