#pragma once
// Children in one row (horizontal) or one column (vertical), `spacing` apart inside the
// padding. With childControlWidth/Height the group sets the children's sizes on that axis
// from their min, preferred and flexible sizes (LayoutUtility): along the row each child gets
// its minimum, grown towards its preferred size as space allows, and the space beyond every
// preferred size is shared by flexible sizes (childForceExpand counts each child at least 1);
// across the row a child fills the inner size, held between its minimum and (unless
// flexible) its preferred size. Without control a child keeps its size and is only moved.
// Content that does not fill the row is placed by childAlignment.
#include "platform/ui/Core/LayoutGroup.h"

namespace ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    // Values of the template.
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool reverseArrangement = false;

    void CalculateLayoutInput(int axis) override { CalcAlongAxis(axis, isVertical()); }
    void SetLayout(int axis) override { SetChildrenAlongAxis(axis, isVertical()); }

protected:
    virtual bool isVertical() const = 0;
    void CalcAlongAxis(int axis, bool vertical);
    void SetChildrenAlongAxis(int axis, bool vertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, bool control, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;

    BOOST_DESCRIBE_CLASS(HorizontalOrVerticalLayoutGroup, (LayoutGroup),
                         (spacing, childForceExpandWidth, childForceExpandHeight, childControlWidth, childControlHeight,
                          reverseArrangement),
                         (), ())
};

}  // namespace ui
