#pragma once
// A level-authoring marker kept for content; it has no behaviour.
#include "platform/engine/Scene/Component.h"

#include <boost/describe/class.hpp>

namespace Brodix {

class PoligonMaker : public engine::Component {
    BOOST_DESCRIBE_CLASS(PoligonMaker, (), (), (), ())
};

}  // namespace Brodix
