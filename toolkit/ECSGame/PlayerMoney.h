#pragma once
// The player's soft money, on the player entity.
#include <boost/describe/class.hpp>

namespace KestruneTools::ECSGame::Player::Money {

struct PlayerMoney {
    double amount = 0;
    // Income estimate per minute.
    double income = 0;
    // Seconds of game time until the next estimate.
    float remainingToUpdate = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerMoney, (), (amount, income, remainingToUpdate))

}  // namespace KestruneTools::ECSGame::Player::Money
