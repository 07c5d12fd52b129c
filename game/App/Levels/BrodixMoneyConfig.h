#pragma once
// The coins of a won level. Only the three per-star amounts enter the coins; the base and the
// coefficient are shown in the config editor and the config text and read by nothing else.
//   int coins = BrodixMoneyConfig::Current().GetWinMoney(levelIndex, stars, bonusLevel);
#include "toolkit/core/Balance/BalanceSettings.h"

#include <boost/describe/class.hpp>

namespace Brodix {

class BrodixMoneyConfig : public KestruneTools::BalanceSettings<BrodixMoneyConfig> {
public:
    int levelWinMoneyBase = 15;
    int levelWinMoney1 = 15;
    int levelWinMoney2 = 30;
    int levelWinMoney3 = 50;
    int levelWinMoneyCoef = 0;

    // The live config, or the defaults when none exists.
    static const BrodixMoneyConfig& Current();

    // (base by stars + |low 32 bits of ToHash(levelInd + 72144)| mod 5), five times on a bonus
    // level. The base is levelWinMoney1 for one star, levelWinMoney2 for two and levelWinMoney3
    // for any other count (0 included). The same level and stars always give the same coins; a
    // sum beyond the int range is held at its end.
    int GetWinMoney(int levelInd, int starsCount, bool isSpecial) const;
    // The hash bonus alone: 0 to 4.
    static int HashBonus(int levelInd);

    BOOST_DESCRIBE_CLASS(BrodixMoneyConfig, (),
                         (levelWinMoneyBase, levelWinMoney1, levelWinMoney2, levelWinMoney3, levelWinMoneyCoef), (), ())
};

}  // namespace Brodix
