#pragma once
// Steady income earned this session: when (game time) and how much.
namespace KestruneTools::ECSGame::Player::Money {

struct RegularIncomeHistoryItem {
    float time = 0;
    double amount = 0;
};

}  // namespace KestruneTools::ECSGame::Player::Money
