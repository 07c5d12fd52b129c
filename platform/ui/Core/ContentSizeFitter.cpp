/*
 * Resizes the object's rectangle on one axis to the minimum or preferred size LayoutUtility
 * reports; an unconstrained axis or a missing RectTransform changes nothing.
 */
#include "platform/ui/Core/ContentSizeFitter.h"

#include "platform/ui/Core/LayoutUtility.h"
#include "platform/ui/Core/RectTransform.h"

namespace ui {

void ContentSizeFitter::SetLayout(int axis) {
    RectTransform* r = RectTransform::Of(gameObject());
    if (!r) return;
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*r, axis) : LayoutUtility::GetPreferredSize(*r, axis);
    r->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace ui
