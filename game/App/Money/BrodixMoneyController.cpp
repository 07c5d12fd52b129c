#include "game/App/Money/BrodixMoneyController.h"

#include "toolkit/core/Utils/MathUtils.h"

#include <climits>
#include <cmath>
#include <limits>

namespace Brodix {

int BrodixMoneyController::amount() const {
    const double exact = exactAmount();
    // Beyond the float range the narrowing itself is undefined; such a balance fits no int.
    if (std::isfinite(exact) && std::fabs(exact) > static_cast<double>(std::numeric_limits<float>::max()))
        return INT_MIN;
    const float single = static_cast<float>(exact);
    return KestruneTools::Utils::RoundToInt(static_cast<double>(single));
}

void BrodixMoneyController::OnUpdate() { UpdateSoaking(); }

void BrodixMoneyController::InitDefault() {
    PlayerMoneyController::InitDefault();
    SetStartMoney(0);
}

void BrodixMoneyController::AddMoney(double income, bool regular) {
    PlayerMoneyController::AddMoney(income, regular);
    AmountChanged.Invoke(amount());
}

void BrodixMoneyController::PayMoney(double pay, const std::string& reason) {
    PlayerMoneyController::PayMoney(pay, reason);
    AmountChanged.Invoke(amount());
}

void BrodixMoneyController::DebugMultiply(double multiplier) {
    PlayerMoneyController::DebugMultiply(multiplier);
    AmountChanged.Invoke(amount());
}

}  // namespace Brodix
