#pragma once
// A level-authoring command, never run in play: Connect makes every one-sided destination pair
// in its hierarchy mutual (an active hole whose active destination names no destination of its
// own becomes that destination's destination).
#include "platform/engine/Scene/Component.h"

#include <boost/describe/class.hpp>

namespace Brodix {

class ReversHolesConnector : public engine::Component {
public:
    // Pairs made mutual.
    int Connect();

    BOOST_DESCRIBE_CLASS(ReversHolesConnector, (), (), (), ())
};

}  // namespace Brodix
