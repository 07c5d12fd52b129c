/*
 * Answers size queries by gathering an object's enabled sources with Find on each call and falling
 * through them until one gives a usable value. Nothing is cached here. A group's numbers are those
 * of its last CalculateLayoutInput, so it must have run for the axis before its parent asks, which
 * LayoutRebuilder ensures by going children first.
 */
#include "platform/ui/Core/LayoutUtility.h"

#include "platform/ui/Core/Graphic.h"
#include "platform/ui/Core/LayoutElement.h"
#include "platform/ui/Core/LayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

struct Sources {
    LayoutElement* element = nullptr;
    LayoutGroup* group = nullptr;
    Graphic* graphic = nullptr;
};

Sources Find(const RectTransform& rect) {
    Sources s;
    const UiRoles& r = rect.roles();
    if (r.element && r.element->enabled()) s.element = r.element;
    if (r.layoutGroup && r.layoutGroup->enabled()) s.group = r.layoutGroup;
    for (Graphic* g : r.graphics)
        if (g->enabled()) {
            s.graphic = g;
            break;
        }
    return s;
}

// Maps NaN and infinities to the "no override" value, so the next source is used.
float Valid(float v) { return std::isfinite(v) ? v : -1.0f; }

float Min(const Sources& s, int axis) {
    if (s.element) {
        const float v = Valid(axis == 0 ? s.element->minWidth : s.element->minHeight);
        if (v >= 0) return v;
    }
    if (s.group) return s.group->minSize(axis);
    return 0.0f;
}

}  // namespace

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    const LayoutElement* e = rect.roles().element;
    return e && e->enabled() && e->ignoreLayout;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) { return Min(Find(rect), axis); }

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const Sources s = Find(rect);
    float preferred = -1.0f;
    if (s.element) preferred = Valid(axis == 0 ? s.element->preferredWidth : s.element->preferredHeight);
    if (preferred < 0 && s.group) preferred = s.group->preferredSize(axis);
    // Reached only if no earlier source gave 0 or more; a group reporting 0 already ends the
    // search.
    if (preferred < 0 && s.graphic) preferred = Valid(axis == 0 ? s.graphic->preferredWidth() : s.graphic->preferredHeight());
    // minWidth 80 with preferredWidth 50 gives 80; with no source at all, -1 is lifted to 0.
    return std::max(Min(s, axis), std::max(preferred, 0.0f));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    const Sources s = Find(rect);
    if (s.element) {
        const float v = Valid(axis == 0 ? s.element->flexibleWidth : s.element->flexibleHeight);
        if (v >= 0) return v;
    }
    if (s.group) return std::max(0.0f, s.group->flexibleSize(axis));
    return 0.0f;
}

}  // namespace ui
