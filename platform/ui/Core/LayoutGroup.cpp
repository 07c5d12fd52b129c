/*
 * Gives layout groups the shared steps of placing children: choosing who takes part, storing an
 * axis's totals, and turning padding and alignment into a start offset. Totals stay as SetTotals
 * left them until its next call, and the size getters read them back. Placement goes through the
 * child's RectTransform, whose anchors are rewritten on the way.
 */
#include "platform/ui/Core/LayoutGroup.h"

#include "platform/ui/Core/LayoutUtility.h"

namespace ui {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (engine::Transform* child : transform().children()) {
        if (!child->gameObject().activeInHierarchy()) continue;
        RectTransform* r = RectTransform::Of(child->gameObject());
        if (!r || LayoutUtility::IgnoresLayout(*r)) continue;
        out.push_back(r);
    }
    return out;
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
    totalMin_[Axis(axis)] = min;
    totalPreferred_[Axis(axis)] = preferred;
    totalFlexible_[Axis(axis)] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const RectTransform* r = rectTransform();
    const float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = r ? r->rect().size()[Axis(axis)] : 0.0f;
    // Negative when the content is too long. Width 100, padding 10 + 10, content 120 and fraction
    // 0.5 give -40 and an offset of 10 - 20 = -10.
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

// With stretched anchors sizeDelta is a difference from the parent's size, yet it is used here as
// the full length.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, child.sizeDelta[Axis(axis)]);
}

}  // namespace ui
