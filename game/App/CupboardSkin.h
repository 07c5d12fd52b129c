#pragma once
// A skin-kind tag that stands in the save schema; no entity carries it.
#include <boost/describe/class.hpp>

namespace Brodix {

struct CupboardSkin {
    bool _ = false;
};
BOOST_DESCRIBE_STRUCT(CupboardSkin, (), (_))

}  // namespace Brodix
