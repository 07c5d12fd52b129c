#pragma once
// One configured skin: how it starts (bought, unlocked) and its price in coins.
#include "game/App/Skins/BrodixItemViewConfig.h"

#include <boost/describe/class.hpp>

namespace Brodix {

struct BrodixSkinViewConfig : BrodixItemViewConfig {
    bool startBought = false;
    bool startUnlocked = true;
    int price = 100;
};
BOOST_DESCRIBE_STRUCT(BrodixSkinViewConfig, (BrodixItemViewConfig), (startBought, startUnlocked, price))

}  // namespace Brodix
