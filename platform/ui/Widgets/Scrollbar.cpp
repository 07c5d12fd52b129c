/*
 * Places a handle along its track by anchors and turns drags into a value. Begin-drag stores where
 * the handle was gripped, and each drag uses that offset to compute a value for Set, which clamps,
 * stores, redraws and then notifies. Update redraws each frame, so direct writes to value or size
 * show too.
 */
#include "platform/ui/Widgets/Scrollbar.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
// NaN and both infinities give 0, so positive infinity does not become 1.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
}  // namespace

void Scrollbar::SetSize(float s) {
    size = Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::Set(float v, bool sendCallback) {
    const float next = Clamp01(v);
    if (next == value) return;
    // Stored before the event is raised, so a listener reads the new value, and one that sets the
    // same value again stops at the check above.
    value = next;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(value);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::Update() {
    Selectable::Update();
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    const int axis = AxisOf(direction);
    const float s = Clamp01(size), v = Clamp01(value);
    glm::vec2 lo{0.0f}, hi{1.0f};
    // The handle travels only the part of the track it does not cover: size 0.2 and value 0.25
    // give start 0.2, or 1 - 0.2 - 0.2 = 0.6 when reversed.
    float start = v * (1.0f - s);
    if (Reversed(direction)) start = 1.0f - s - start;
    lo[axis] = start;
    hi[axis] = start + s;
    handle->anchorMin = lo;
    handle->anchorMax = hi;
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    grabOffset_ = {0.0f, 0.0f};
    RectTransform* handle = handleRect.get();
    if (!handle || !IsInteractable()) return;
    glm::vec2 local;
    // Measured from the handle's centre at the press position, so the handle does not jump to
    // centre itself under the pointer.
    if (handle->ScreenPointToLocalPoint(e.pressPosition, e.pressEventCamera.get(), local))
        grabOffset_ = local - handle->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& e) {
    RectTransform* handle = handleRect.get();
    RectTransform* track = handle ? handle->parentRect() : nullptr;
    if (!track || !IsInteractable()) return;
    glm::vec2 local;
    if (!track->ScreenPointToLocalPoint(e.position, e.pressEventCamera.get(), local)) return;
    const int axis = AxisOf(direction);
    const Rect r = track->rect();
    const float free = r.size()[axis] * (1.0f - Clamp01(size));
    // A handle as long as its track has no room to move, and dividing by free would fail.
    if (!(free > 0.0f)) return;
    const float handleCorner = local[axis] - grabOffset_[axis] - handle->rect().size()[axis] * 0.5f - r.min()[axis];
    // On a track 100 long with size 0.2, free is 80, so a corner 40 from the track's start gives
    // 0.5. Set clamps results outside 0 to 1.
    float v = handleCorner / free;
    if (Reversed(direction)) v = 1.0f - v;
    SetValue(v);
}

}  // namespace ui
