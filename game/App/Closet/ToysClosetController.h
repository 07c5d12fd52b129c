#pragma once
// The toys closet's saved progress: the single entity with ClosetInfo and the ToyInfo list,
// created with a fresh world (all 0, no toys). One of the root's controllers, second in order.
#include "game/App/ClosetInfo.h"
#include "game/App/ToyInfo.h"
#include "toolkit/ECSGame/Controller.h"

namespace Brodix::Closet {

class ToysClosetController : public KestruneTools::ECSGame::Controller {
public:
    // The entity with ClosetInfo (throws when there is none).
    static ecs::Entity e();
    static ClosetInfo Info();

    void InitDefault() override;
};

}  // namespace Brodix::Closet
