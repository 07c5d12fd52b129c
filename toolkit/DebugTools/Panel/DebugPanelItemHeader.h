#pragma once
// The name line a tab page puts before each item of a page of several items.
#include "platform/engine/Scene/Component.h"

#include <boost/describe/class.hpp>

#include <string>

namespace KestruneTools {

class DebugPanelItemHeader : public engine::Component {
public:
    std::string header;

    BOOST_DESCRIBE_CLASS(DebugPanelItemHeader, (), (header), (), ())
};

}  // namespace KestruneTools
