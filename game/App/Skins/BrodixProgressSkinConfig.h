#pragma once
// Percent towards the next progress skin per won level: a whole number drawn from min to max.
#include "toolkit/core/Balance/BalanceSettings.h"

#include <boost/describe/class.hpp>

namespace Brodix {

class BrodixProgressSkinConfig : public KestruneTools::BalanceSettings<BrodixProgressSkinConfig> {
public:
    int percentsPerLevelMin = 20;
    int percentsPerLevelMax = 40;

    // The live config, or the defaults when none exists.
    static const BrodixProgressSkinConfig& Current();

    BOOST_DESCRIBE_CLASS(BrodixProgressSkinConfig, (), (percentsPerLevelMin, percentsPerLevelMax), (), ())
};

}  // namespace Brodix
