/*
 * Moves a content rectangle behind a view by drag, wheel, scrollbar or code, and lets it glide or
 * spring back. Input handlers set the content's anchored position at once; LateUpdate then applies
 * spring and inertia, measures the drag speed, and updates the scrollbars and listeners if
 * anything changed. The calculations rest on viewBounds_ and contentBounds_, both in the view's
 * space, so UpdateBounds must run after a move and before an offset is computed. Scrollbars feed
 * back into the position through handlers that are muted while this class writes to them.
 */
#include "platform/ui/Widgets/ScrollRect.h"

#include "platform/engine/Time/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {
namespace {

// Turns the distance pulled past the edge into the smaller distance shown, which approaches
// viewSize but never passes it. A pull of 100 on a view of 200 gives (1 - 1 / 1.275) * 200, about
// 43. The sign is kept, and a view without size gives 0.
float RubberDelta(float overStretching, float viewSize) {
    if (!(viewSize > 0.0f)) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` (the phone engine's smooth damp).
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * e;
    float out = target + (change + temp) * e;
    // If the step carried past the target, stop on it with no speed left, so the spring does not
    // swing.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        speed = dt > 0 ? (out - target) / dt : 0.0f;
    }
    return out;
}

bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

RectTransform* ScrollRect::viewRect() {
    if (RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

void ScrollRect::OnEnable() {
    ListenToScrollbars();
    // The first LateUpdate after enabling sets the scrollbars but raises no onValueChanged, having
    // nothing to compare with.
    hasPrevious_ = false;
}

void ScrollRect::OnDisable() {
    if (Scrollbar* h = listenedH_.get()) h->onValueChanged.Remove(hHandle_);
    if (Scrollbar* v = listenedV_.get()) v->onValueChanged.Remove(vHandle_);
    // Forgetting the scrollbars makes the next OnEnable see them as new and add the handlers
    // again.
    listenedH_ = listenedV_ = nullptr;
    dragging_ = false;
    velocity = {0.0f, 0.0f};
}

// Compares the scrollbars now set with those being listened to and moves the handlers when they
// differ, so a scrollbar can be swapped at run time. Returns true on a change, which makes
// LateUpdate bring the new one up to date.
bool ScrollRect::ListenToScrollbars() {
    engine::Ref<ScrollRect> self(this);
    const bool changed = horizontalScrollbar.get() != listenedH_.get() || verticalScrollbar.get() != listenedV_.get();
    if (horizontalScrollbar.get() != listenedH_.get()) {
        if (Scrollbar* old = listenedH_.get()) old->onValueChanged.Remove(hHandle_);
        listenedH_ = horizontalScrollbar;
        if (Scrollbar* h = listenedH_.get())
            hHandle_ = h->onValueChanged.Add(self, [this](float v) {
                if (!updatingScrollbars_) SetNormalizedPosition(v, 0);
            });
    }
    if (verticalScrollbar.get() != listenedV_.get()) {
        if (Scrollbar* old = listenedV_.get()) old->onValueChanged.Remove(vHandle_);
        listenedV_ = verticalScrollbar;
        if (Scrollbar* v = listenedV_.get())
            vHandle_ = v->onValueChanged.Add(self, [this](float value) {
                if (!updatingScrollbars_) SetNormalizedPosition(value, 1);
            });
    }
    return changed;
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    RectTransform* c = content.get();
    if (!view) return;
    viewBounds_ = view->rect();
    if (!c) {
        // Equal bounds mean no offset and nothing hidden, so the other methods need no special
        // case.
        contentBounds_ = viewBounds_;
        return;
    }
    // The content's corners in the view's space.
    const auto corners = c->GetWorldCorners();
    // Taking the extremes of all corners gives an upright box even when the content is rotated or
    // scaled against the view.
    glm::vec2 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
    for (const glm::vec3& w : corners) {
        const glm::vec2 p = glm::vec2(view->transform().InverseTransformPoint(w));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    if (!Finite(lo) || !Finite(hi)) {
        contentBounds_ = viewBounds_;
        return;
    }
    Rect b = Rect::MinMax(lo, hi);
    // Content smaller than the view is taken as view-sized, around its pivot.
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = viewBounds_.size()[axis] - b.size()[axis];
        if (excess > 0.0f) {
            // The pivot decides which side the padding goes to. For a view of 0 to 100 and content
            // at 60 to 100 with pivot 1, the excess is 60 and the shift 30; the centre moves from
            // 80 to 50 and the box becomes 0 to 100.
            const float shift = excess * (c->pivot[axis] - 0.5f);
            const float centre = (axis == 0 ? b.center().x : b.center().y) - shift;
            const float half = viewBounds_.size()[axis] * 0.5f;
            if (axis == 0) {
                b.x = centre - half;
                b.width = 2 * half;
            } else {
                b.y = centre - half;
                b.height = 2 * half;
            }
        }
    }
    contentBounds_ = b;
}

// Tells how far the content, once moved by delta, must move back to cover the view. For a view of
// 0 to 100 and content of 0 to 300, a delta of 20 leaves a gap below and gives -20. Locked axes
// and unrestricted movement give 0.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset{0.0f};
    if (movementType == MovementType::Unrestricted) return offset;
    const glm::vec2 lo = contentBounds_.min() + delta, hi = contentBounds_.max() + delta;
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        if (lo[axis] > viewBounds_.min()[axis]) offset[axis] = viewBounds_.min()[axis] - lo[axis];
        else if (hi[axis] < viewBounds_.max()[axis]) offset[axis] = viewBounds_.max()[axis] - hi[axis];
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    RectTransform* c = content.get();
    if (!c || !Finite(position)) return;
    // A locked axis keeps its present position whatever the caller asked for.
    if (!horizontal) position.x = c->anchoredPosition.x;
    if (!vertical) position.y = c->anchoredPosition.y;
    if (position != c->anchoredPosition) {
        c->anchoredPosition = position;
        UpdateBounds();
    }
}

// A press stops a running glide even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = {0.0f, 0.0f}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    RectTransform* view = viewRect();
    // From the press, so the content stays under the finger from its first pixel.
    if (!view || !view->ScreenPointToLocalPoint(e.pressPosition, e.pressEventCamera.get(), pointerStartLocal_)) return;
    contentStartPosition_ = content->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled() || !content) return;
    RectTransform* view = viewRect();
    glm::vec2 local;
    if (!view || !view->ScreenPointToLocalPoint(e.position, e.pressEventCamera.get(), local)) return;
    UpdateBounds();
    // Computed from the start of the drag and not from the last event, so distance lost to
    // clamping or stretching does not add up.
    glm::vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
    const glm::vec2 offset = CalculateOffset(position - content->anchoredPosition);
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The offset has already put the content on its edge; this lets it past again by the
        // damped distance. Pulled 100 too far in a view 200 wide, it ends about 43 beyond the
        // edge.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    glm::vec2 delta = e.scrollDelta;
    delta.y *= -1.0f;  // the wheel turned away from the user shows what lies above
    if (vertical && !horizontal) {
        // With one free axis, the stronger wheel direction drives it, so a sideways wheel also
        // scrolls a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    if (e.used) return;
    glm::vec2 position = content->anchoredPosition + delta * (std::isfinite(scrollSensitivity) ? scrollSensitivity : 1.0f);
    // Elastic content may pass its edge here; the spring in LateUpdate brings it back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition);
    scrolling_ = true;
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    const bool newScrollbars = ListenToScrollbars();
    const float dt = engine::Time::unscaledDeltaTime();
    UpdateBounds();
    const glm::vec2 offset = CalculateOffset({0.0f, 0.0f});
    if (!dragging_ && (offset != glm::vec2(0.0f) || velocity != glm::vec2(0.0f)) && dt > 0.0f) {
        glm::vec2 position = c->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity[axis];
                float smooth = elasticity;
                // A longer smoothing time in frames with wheel input keeps the spring from
                // fighting the wheel.
                if (scrolling_) smooth *= 3.0f;
                position[axis] = SmoothDamp(c->anchoredPosition[axis], c->anchoredPosition[axis] + offset[axis], speed,
                                            smooth, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                velocity[axis] = speed;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.1, a speed of 1000 falls to 100. Below 1 it is cut to 0, so the glide ends.
                velocity[axis] *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
                if (std::fabs(velocity[axis]) < 1.0f) velocity[axis] = 0.0f;
                position[axis] += velocity[axis] * dt;
            } else {
                velocity[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition);
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0.0f) {
        const glm::vec2 fresh = (c->anchoredPosition - prevPosition_) / dt;
        // Blends the measured speed in gradually, a fifth of the way for a frame of 0.02 seconds,
        // so one jerky frame does not decide the glide after release.
        velocity += (fresh - velocity) * std::min(1.0f, dt * 10.0f);
    }
    if (!Finite(velocity)) velocity = {0.0f, 0.0f};
    const bool changed = !hasPrevious_ || newScrollbars || c->anchoredPosition != prevPosition_ || !(viewBounds_ == prevViewBounds_) ||
                         !(contentBounds_ == prevContentBounds_);
    if (changed) {
        UpdateScrollbars();
        if (hasPrevious_) onValueChanged.Invoke(normalizedPosition());
        hasPrevious_ = true;
        prevPosition_ = c->anchoredPosition;
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
    }
    scrolling_ = false;
}

// Gives 0 where the lower or left edges meet and 1 at the other end. With a view of 0 to 100 and
// content of -50 to 250, 200 is hidden and the result is 50 / 200 = 0.25. Stretched content can
// give values outside 0 to 1.
glm::vec2 ScrollRect::normalizedPosition() {
    UpdateBounds();
    glm::vec2 out{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
        if (hidden <= 0.0f) {
            out[axis] = viewBounds_.min()[axis] > contentBounds_.min()[axis] ? 1.0f : 0.0f;
        } else {
            out[axis] = (viewBounds_.min()[axis] - contentBounds_.min()[axis]) / hidden;
        }
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 p) {
    SetNormalizedPosition(p.x, 0);
    SetNormalizedPosition(p.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.get();
    if (!c || !std::isfinite(value)) return;
    UpdateBounds();
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    // The reverse of normalizedPosition: 0.25 with 200 hidden puts the content's lower edge 50
    // below the view's. The value is not clamped, and the position is written directly, past the
    // axis locks.
    const float wantMin = viewBounds_.min()[axis] - value * hidden;
    const float shift = wantMin - contentBounds_.min()[axis];
    if (std::fabs(shift) > 0.01f) {
        glm::vec2 p = c->anchoredPosition;
        p[axis] += shift;
        c->anchoredPosition = p;
        velocity[axis] = 0.0f;
        UpdateBounds();
    }
}

void ScrollRect::UpdateScrollbars() {
    // Without this flag, SetValue could call back into SetNormalizedPosition, moving the content
    // and stopping its glide.
    updatingScrollbars_ = true;
    const glm::vec2 n = normalizedPosition();
    if (Scrollbar* h = horizontalScrollbar.get()) {
        // The handle's size is the visible share, such as 100 / 300, about 0.33; content without
        // width counts as fully visible.
        h->SetSize(contentBounds_.width > 0 ? std::clamp(viewBounds_.width / contentBounds_.width, 0.0f, 1.0f) : 1.0f);
        h->SetValue(n.x);
    }
    if (Scrollbar* v = verticalScrollbar.get()) {
        v->SetSize(contentBounds_.height > 0 ? std::clamp(viewBounds_.height / contentBounds_.height, 0.0f, 1.0f) : 1.0f);
        v->SetValue(n.y);
    }
    updatingScrollbars_ = false;
}

}  // namespace ui
