#include "game/App/Closet/RegisterClosetTypes.h"

#include "game/App/Closet/ToysClosetController.h"

namespace Brodix {

void RegisterClosetTypes(reflect::Registry& registry) {
    registry.Class<ToysClosetController>("Brodix.ToysClosetController").Base<KestruneTools::ECSGame::Controller>();
}

}  // namespace Brodix
