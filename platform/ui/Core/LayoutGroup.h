#pragma once
// Base of the components that place their children's rectangles: padding, child alignment,
// and the children taking part (active children with a RectTransform that do not ignore
// layout, in hierarchy order). The rebuild (LayoutRebuilder) asks each group, children
// first, for its sizes along x, places x from the top down, then does the same along y, so a
// child's height may follow from the width it was given.
#include "platform/engine/Scene/Component.h"
#include "platform/ui/Core/RectTransform.h"
#include "platform/ui/Core/TextAnchor.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace ui {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};
BOOST_DESCRIBE_STRUCT(RectOffset, (), (left, right, top, bottom))

class LayoutGroup : public engine::Component {
public:
    // Values of the template.
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // What the last input pass computed along an axis.
    float minSize(int axis) const { return totalMin_[Axis(axis)]; }
    float preferredSize(int axis) const { return totalPreferred_[Axis(axis)]; }
    float flexibleSize(int axis) const { return totalFlexible_[Axis(axis)]; }

    // Works out minSize / preferredSize / flexibleSize along the axis.
    virtual void CalculateLayoutInput(int axis) = 0;
    // Places the children along the axis.
    virtual void SetLayout(int axis) = 0;

    RectTransform* rectTransform() const { return RectTransform::Of(gameObject()); }
    std::vector<RectTransform*> LayoutChildren() const;

protected:
    static int Axis(int axis) { return axis == 1 ? 1 : 0; }
    void SetTotals(int axis, float min, float preferred, float flexible);
    // Offset of content `requiredSpaceWithoutPadding` long from the rectangle's start (left or
    // top), by the child alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    // Places a child `pos` from the start edge (left or top), `size` long.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);

    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};

    BOOST_DESCRIBE_CLASS(LayoutGroup, (engine::Component), (padding, childAlignment), (), ())
};

}  // namespace ui
