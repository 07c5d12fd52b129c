#pragma once
// Prices of the framework's money skins: priceBase x priceMul^(unlocked - 1).
#include "toolkit/core/Balance/BalanceSettings.h"

#include <boost/describe/class.hpp>

namespace Brodix {

class BrodixMoneySkinConfig : public KestruneTools::BalanceSettings<BrodixMoneySkinConfig> {
public:
    int priceBase = 200;
    int priceMul = 2;

    // The live config, or the defaults when none exists.
    static const BrodixMoneySkinConfig& Current();

    BOOST_DESCRIBE_CLASS(BrodixMoneySkinConfig, (), (priceBase, priceMul), (), ())
};

}  // namespace Brodix
