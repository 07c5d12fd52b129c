#pragma once
// Marks the entity of the hand-skin controller (the saved tag, not the scene component Sewing::HandSkin).
#include <boost/describe/class.hpp>

namespace Brodix {

struct HandSkin {
    bool _ = false;
};
BOOST_DESCRIBE_STRUCT(HandSkin, (), (_))

}  // namespace Brodix
