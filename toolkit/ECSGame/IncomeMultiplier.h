#pragma once
// A timed factor on added money; its entity also holds the DurableProcess that times it.
#include <boost/describe/class.hpp>

namespace KestruneTools::ECSGame::Player::Money {

struct IncomeMultiplier {
    double multiplier = 0;
};
BOOST_DESCRIBE_STRUCT(IncomeMultiplier, (), (multiplier))

}  // namespace KestruneTools::ECSGame::Player::Money
