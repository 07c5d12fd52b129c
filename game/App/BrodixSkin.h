#pragma once
// One configured skin of a skin kind (an element of the kind's entity list, in configured order).
#include <boost/describe/class.hpp>

#include <cstdint>

namespace Brodix {

struct BrodixSkin {
    std::int64_t id = 0;
    bool locked = false;
    bool bought = false;
    // Whether the player has been told that the skin can be bought.
    bool shownAvailable = false;
};
BOOST_DESCRIBE_STRUCT(BrodixSkin, (), (id, locked, bought, shownAvailable))

}  // namespace Brodix
