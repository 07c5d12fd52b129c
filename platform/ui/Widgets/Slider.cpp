/*
 * Maps a pointer position to a value between two limits and shows that value through the anchors
 * of a fill and a handle. A press or drag becomes a fraction of the container's length, then a
 * value, which Set clamps, stores and reports. Update redraws each frame from the current fields.
 */
#include "platform/ui/Widgets/Slider.h"

#include <algorithm>
#include <cmath>

namespace ui {

float Slider::Clamp(float v) const {
    // The limits may be given in either order, whereas std::clamp needs the lower one first.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    // Rounding gives 2 for 2.5 and 4 for 3.5.
    if (wholeNumbers) v = std::nearbyint(v);  // halves to even (the default rounding mode)
    return v;
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero below. Swapped limits work: from 10 to 0, a value of 7.5
    // gives -2.5 / -10 = 0.25.
    if (!(std::fabs(maxValue - minValue) > 0.0f)) return 0.0f;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) {
    if (!std::isfinite(n)) return;
    SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f));
}

void Slider::Set(float v, bool sendCallback) {
    const float next = Clamp(v);
    if (next == value) {
        // Redrawn although the value stands, since changed limits or direction can still move the
        // handle.
        UpdateVisuals();
        return;
    }
    value = next;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(value);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings a stored value within the limits without raising onValueChanged.
    value = Clamp(value);
    UpdateVisuals();
}

void Slider::Update() {
    Selectable::Update();
    UpdateVisuals();  // the value may have been written directly
}

void Slider::UpdateVisuals() {
    const int axis = AxisOf(direction);
    const bool reversed = Reversed(direction);
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        glm::vec2 lo{0.0f}, hi{1.0f};
        // At n = 0.25 a reversed fill spans 0.75 to 1 and the handle sits at 0.75.
        if (reversed) lo[axis] = 1.0f - n;
        else hi[axis] = n;
        fill->anchorMin = lo;
        fill->anchorMax = hi;
    }
    if (RectTransform* handle = handleRect.get()) {
        glm::vec2 lo{0.0f}, hi{1.0f};
        lo[axis] = hi[axis] = reversed ? 1.0f - n : n;
        handle->anchorMin = lo;
        handle->anchorMax = hi;
    }
}

void Slider::UpdateDrag(PointerEventData& e) {
    RectTransform* container = handleRect ? handleRect->parentRect() : fillRect ? fillRect->parentRect() : nullptr;
    if (!container) return;
    glm::vec2 local;
    if (!container->ScreenPointToLocalPoint(e.position, e.pressEventCamera.get(), local)) return;
    const Rect r = container->rect();
    const int axis = AxisOf(direction);
    const float size = r.size()[axis];
    if (!(size > 0.0f)) return;
    // In a rectangle from -100 to 100, a local position of -50 gives 50 / 200 = 0.25, or 0.75 when
    // reversed. Positions past either end stop at that end.
    float n = std::clamp((local[axis] - r.min()[axis]) / size, 0.0f, 1.0f);
    if (Reversed(direction)) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // The base runs first, so the widget is selected and pressed before a listener hears of the
    // new value.
    Selectable::OnPointerDown(e);
    if (isActiveAndEnabled() && IsInteractable()) UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (isActiveAndEnabled() && IsInteractable()) UpdateDrag(e);
}

}  // namespace ui
