/*
 * Runs a controller's timed step and reaches the game root, the default world and the player's
 * money on its behalf.
 */
#include "toolkit/ECSGame/Controller.h"

#include "platform/ecs/World.h"
#include "toolkit/ECSGame/PlayerMoneyController.h"

#include <algorithm>
#include <stdexcept>

namespace KestruneTools::ECSGame {

void Controller::OnCreate() {
    ecs::SystemBase::OnCreate();
    SetEnabled(false);
}

void Controller::Update() {
    const GameRoot* r = root();
    const float now = r ? r->time : 0.0f;
    // A clock that went back, say from 12 to 10, gives 0 instead of a negative step.
    deltaTime = time < 0 ? 0.0f : std::max(0.0f, now - time);
    // Stored after the difference is taken and before OnUpdate, which therefore sees the current
    // time.
    time = now;
    OnUpdate();
}

GameRoot* Controller::root() {
    return GameRoot::instance.get();
}

double Controller::money() const {
    auto* moneyController = Get<Player::Money::PlayerMoneyController>();
    if (!moneyController) throw std::runtime_error("money read without a game root or a money controller");
    return moneyController->amount();
}

ecs::EntityManager& Controller::manager() {
    return ecs::World::Default().GetEntityManager();
}

}  // namespace KestruneTools::ECSGame
