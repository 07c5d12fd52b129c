#pragma once
// Registers the money counters and the coin-burst effect for templates (with the canvas UI,
// tween and drawing components they hold).
#include "platform/reflect/Registry.h"

namespace KestruneTools::ECSGame::Player::Money {

void RegisterMoneyViews(reflect::Registry& reg);

}  // namespace KestruneTools::ECSGame::Player::Money
