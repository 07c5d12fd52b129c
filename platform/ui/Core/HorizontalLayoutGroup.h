#pragma once
// Children in a row, left to right (see HorizontalOrVerticalLayoutGroup).
#include "platform/ui/Core/HorizontalOrVerticalLayoutGroup.h"

namespace ui {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
protected:
    bool isVertical() const override { return false; }
    BOOST_DESCRIBE_CLASS(HorizontalLayoutGroup, (HorizontalOrVerticalLayoutGroup), (), (), ())
};

}  // namespace ui
