/*
 * Sorts balance changes into credits and costs and compares the expected totals with saved
 * balances.
 */
#include "game/App/Monkey/MonkeyLedger.h"

#include <cmath>

namespace Brodix {

void MonkeyLedger::Account::Record(double change) {
    if (change > 0) {
        credits += change;
        ++creditCount;
    } else if (change < 0) {
        // Subtracting a negative change adds its size: -3 raises costs by 3.
        costs -= change;
        ++costCount;
    }
}

void MonkeyLedger::StartMoney(BrodixMoneyController& money) {
    coins_.start = money.exactAmount();
    moneyStarted_ = true;
}

void MonkeyLedger::StartTips() {
    hints_.start = BrodixTipsCountController::TipsCount();
    tipsStarted_ = true;
}

bool MonkeyLedger::CoinsBalanced(double saved) const {
    return std::isfinite(saved) && std::fabs(saved - coins_.expected()) < 1e-6;
}

bool MonkeyLedger::HintsBalanced(std::int64_t saved) const {
    // Hint changes are whole numbers, so no tolerance is needed here, unlike for coins.
    return static_cast<double>(saved) == hints_.expected();
}

}  // namespace Brodix
