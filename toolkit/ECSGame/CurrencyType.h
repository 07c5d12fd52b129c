#pragma once
// Which money a payout credits.
#include <boost/describe/enum.hpp>

#include <cstdint>

namespace KestruneTools::ECSGame::Player::Money {

enum class CurrencyType : std::int32_t { Soft = 0, Hard = 1 };
BOOST_DESCRIBE_ENUM(CurrencyType, Soft, Hard)

}  // namespace KestruneTools::ECSGame::Player::Money
