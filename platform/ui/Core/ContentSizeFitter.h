#pragma once
// Sizes its own rectangle to what its content asks (LayoutUtility): per axis not at all, to
// the minimum or to the preferred size, keeping anchors and pivot.
#include "platform/engine/Scene/Component.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace ui {

enum class FitMode { Unconstrained, MinSize, PreferredSize };
BOOST_DESCRIBE_ENUM(FitMode, Unconstrained, MinSize, PreferredSize)

class ContentSizeFitter : public engine::Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout(int axis);

    BOOST_DESCRIBE_CLASS(ContentSizeFitter, (engine::Component), (horizontalFit, verticalFit), (), ())
};

}  // namespace ui
