#pragma once
// One hint pack of the store: how many hints it holds and the price shown when the store has
// no localised price.
#include "game/App/Skins/BrodixItemViewConfig.h"

#include <boost/describe/class.hpp>

namespace Brodix {

struct BrodixTipsItemViewConfig : BrodixItemViewConfig {
    int tips = 3;
    float price = 1.99f;
};
BOOST_DESCRIBE_STRUCT(BrodixTipsItemViewConfig, (BrodixItemViewConfig), (tips, price))

}  // namespace Brodix
