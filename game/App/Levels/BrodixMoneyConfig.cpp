#include "game/App/Levels/BrodixMoneyConfig.h"

#include "toolkit/core/Utils/Hashing.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace Brodix {

const BrodixMoneyConfig& BrodixMoneyConfig::Current() {
    if (const BrodixMoneyConfig* live = instance()) return *live;
    // Never destroyed: a component outlives no engine state at exit.
    static const BrodixMoneyConfig* const defaults = new BrodixMoneyConfig();
    return *defaults;
}

int BrodixMoneyConfig::HashBonus(int levelInd) {
    // The sum in 64 bits, then back to the 32-bit value it wraps to, as an int sum would.
    const auto sum = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(static_cast<std::int64_t>(levelInd) + 72144));
    return static_cast<int>(KestruneTools::Utils::AbsLow32(KestruneTools::Utils::ToHash(sum)) % 5);
}

int BrodixMoneyConfig::GetWinMoney(int levelInd, int starsCount, bool isSpecial) const {
    const int base = starsCount == 1 ? levelWinMoney1 : starsCount == 2 ? levelWinMoney2 : levelWinMoney3;
    const std::int64_t coins = (std::int64_t{base} + HashBonus(levelInd)) * (isSpecial ? 5 : 1);
    return static_cast<int>(std::clamp<std::int64_t>(coins, INT_MIN, INT_MAX));
}

}  // namespace Brodix
