/*
 * Measures and places children in a single row or column. CalcAlongAxis combines the children's
 * sizes into totals for an axis, and SetChildrenAlongAxis then shares out the actual size using
 * those totals, so it has to run afterwards with the same children and settings. Both take child
 * sizes from GetChildSizes, which keeps measuring and placing in agreement. Along the group's
 * direction sizes add up; across it the largest child decides.
 */
#include "platform/ui/Core/HorizontalOrVerticalLayoutGroup.h"

#include "platform/ui/Core/LayoutUtility.h"

#include <algorithm>
#include <cmath>

namespace ui {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool control,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size is not controlled reports its current sizeDelta as both minimum and
    // preferred, so it is not shrunk or stretched by the totals.
    if (!control) {
        min = child.sizeDelta[Axis(axis)];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children as well: their cell grows although their own size stays.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool vertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    // True for the width of a column and the height of a row.
    const bool alongOtherAxis = vertical != (axis == 1);
    const auto children = LayoutChildren();
    for (const RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, control, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // Removes the gap counted after the last child; without children there is none to remove.
    // Children of 100 and 50 with spacing 10 and padding 20 total 20 + 110 + 60 - 10 = 180.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Keeps preferred from falling below minimum, which the interpolation in SetChildrenAlongAxis
    // depends on.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetTotals(axis, totalMin, totalPreferred, totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool vertical) {
    const RectTransform* self = rectTransform();
    if (!self) return;
    const float size = self->rect().size()[Axis(axis)];
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = AlignmentOnAxis(axis);
    const bool alongOtherAxis = vertical != (axis == 1);
    auto children = LayoutChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    const float padAxis = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());

    if (alongOtherAxis) {
        const float innerSize = size - padAxis;
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, control, forceExpand, min, preferred, flexible);
            // A flexible child may fill the inner size, others stop at preferred, and neither goes
            // below its minimum. With size 200 and padding 20, a child preferring 80 gets 80, or
            // 180 if flexible.
            const float upper = flexible > 0 ? size : preferred;
            const float required = std::max(min, std::min(innerSize, upper));
            const float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // Places the unchanged child inside its cell: a child of 60 in a cell of 180 at
                // alignment 0.5 moves by 60.
                const float offsetInCell = (required - child->sizeDelta[Axis(axis)]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float itemFlexibleMultiplier = 0.0f;
    const float surplus = size - preferredSize(axis);
    if (surplus > 0) {
        // With nothing flexible the spare space stays empty and alignment shifts the whole block.
        // Padding is taken off because the offset is asked for the content alone.
        if (flexibleSize(axis) == 0) {
            pos = GetStartOffset(axis, preferredSize(axis) - padAxis);
        } else {
            // Spare space is divided by flexible weight: 90 left over for weights 1 and 2 gives 30
            // and 60.
            itemFlexibleMultiplier = surplus / flexibleSize(axis);
        }
    }
    float minMaxLerp = 0.0f;
    // The test avoids dividing by zero. Between the two totals every child moves the same fraction
    // from minimum to preferred: totals 100 and 200 with size 150 give 0.5. Below the minimum
    // total the fraction stays 0, so children keep their minimum and run past the rectangle.
    if (minSize(axis) != preferredSize(axis))
        minMaxLerp = std::clamp((size - minSize(axis)) / (preferredSize(axis) - minSize(axis)), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, control, forceExpand, min, preferred, flexible);
        const float childSize = min + (preferred - min) * minMaxLerp + flexible * itemFlexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta[Axis(axis)]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the cell, not by the child's own size, so an uncontrolled child still takes
        // up its full share.
        pos += childSize + spacing;
    }
}

}  // namespace ui
