#pragma once
// The sizes an object asks of the layout that holds it, along axis 0 (width) or 1 (height):
// an enabled LayoutElement's values of 0 or more first, then what a layout group on the
// object computed, then (for the preferred size) its graphic's content; 0 otherwise. The
// preferred size is never below the minimum.
#include "platform/ui/Core/RectTransform.h"

namespace ui {

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // An enabled LayoutElement with ignoreLayout is on the object.
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace ui
