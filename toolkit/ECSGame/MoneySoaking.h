#pragma once
// A reward paid out in chunks while the coin burst plays; on its own entity together with a
// DurableProcess that times the current phase.
#include "toolkit/ECSGame/CurrencyType.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>

namespace KestruneTools::ECSGame::Player::Money {

struct MoneySoaking {
    enum class State : std::int32_t { Explosion = 0, FirstAddingDelay = 1, AddingMoney = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(State, Explosion, FirstAddingDelay, AddingMoney)

    State state = State::Explosion;
    // Only Soft credits anything.
    CurrencyType currency = CurrencyType::Soft;
    // Money to pay out over all chunks.
    double totalIncome = 0;
    std::int32_t moneyChunksCompleted = 0;
    // The effect shows its bonus decoration.
    bool bonus = false;
};
BOOST_DESCRIBE_STRUCT(MoneySoaking, (), (state, currency, totalIncome, moneyChunksCompleted, bonus))

}  // namespace KestruneTools::ECSGame::Player::Money
