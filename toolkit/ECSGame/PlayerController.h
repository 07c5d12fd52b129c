#pragma once
// Owns the player entity, the single entity holding IsPlayer.
#include "toolkit/ECSGame/Controller.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/ECSGame/IsPlayer.h"

namespace KestruneTools::ECSGame::Player {

class PlayerController : public Controller {
public:
    // Throws when there is no player entity or more than one.
    static ecs::Entity entity() { return ECSUtils::GetSingleEntity<IsPlayer>(); }

    void InitDefault() override { ECSUtils::CreateEntity(IsPlayer{false}); }
};

}  // namespace KestruneTools::ECSGame::Player
