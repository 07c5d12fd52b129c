#pragma once
// Marks the entity of the line-skin controller.
#include <boost/describe/class.hpp>

namespace Brodix {

struct LineSkin {
    bool _ = false;
};
BOOST_DESCRIBE_STRUCT(LineSkin, (), (_))

}  // namespace Brodix
