#pragma once
// Overrides the sizes a layout group gives its object: each value of 0 or more replaces what
// the object's content would ask for (-1: no override). `ignoreLayout` takes the object out
// of its parent's layout altogether (it keeps its own rectangle).
#include "platform/engine/Scene/Component.h"

#include <boost/describe/class.hpp>

namespace ui {

class LayoutElement : public engine::Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;

    BOOST_DESCRIBE_CLASS(LayoutElement, (engine::Component),
                         (ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight),
                         (), ())
};

}  // namespace ui
