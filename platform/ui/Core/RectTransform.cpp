/*
 * Works out a UI rectangle from its anchors and its parent's rectangle, and keeps the Transform's
 * local x and y in step with anchoredPosition. Sizes are computed on demand, by climbing the
 * parents in rect() or from a given parent in RectIn. Positions reach the Transform through the
 * Resolve methods, so world-space readers call Resolve before taking a matrix. A rectangle driven
 * by a canvas skips the anchor arithmetic and is left to that canvas.
 */
#include "platform/ui/Core/RectTransform.h"

#include "platform/ui/Core/Canvas.h"
#include "platform/ui/Core/CanvasGroup.h"
#include "platform/ui/Core/ContentSizeFitter.h"
#include "platform/ui/Core/Graphic.h"
#include "platform/ui/Core/LayoutElement.h"
#include "platform/ui/Core/LayoutGroup.h"
#include "platform/ui/Core/Mask.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace ui {

RectTransform* RectTransform::Of(const engine::SceneObject& object) {
    // Nothing derives from RectTransform: an exact type match finds it without dynamic_cast.
    const int n = object.componentCount();
    if (n > 1) {  // usually the first after the Transform
        engine::Component* c = object.GetComponentAt(1);
        if (typeid(*c) == typeid(RectTransform)) return static_cast<RectTransform*>(c);
    }
    for (int i = 2; i < n; ++i) {
        engine::Component* c = object.GetComponentAt(i);
        if (typeid(*c) == typeid(RectTransform)) return static_cast<RectTransform*>(c);
    }
    return nullptr;
}

RectTransform* RectTransform::parentRect() const {
    engine::Transform* p = transform().parent();
    return p ? Of(p->gameObject()) : nullptr;
}

// Returns the cache itself, so a later call made after the components changed rewrites what a
// caller still refers to.
const UiRoles& RectTransform::roles() const {
    const engine::SceneObject& o = gameObject();
    const int n = o.componentCount();
    bool same = static_cast<int>(seen_.size()) == n;
    for (int i = 0; same && i < n; ++i) {
        const engine::Component* c = o.GetComponentAt(i);
        // The type is compared as well as the address, because a new component may be allocated
        // where a removed one was.
        same = seen_[static_cast<std::size_t>(i)].first == c && seen_[static_cast<std::size_t>(i)].second == &typeid(*c);
    }
    if (same) return roles_;
    seen_.clear();
    roles_ = UiRoles{};
    for (int i = 0; i < n; ++i) {
        engine::Component* c = o.GetComponentAt(i);
        seen_.emplace_back(c, &typeid(*c));
        // Lists every graphic in component order, while the single slots below keep the first
        // match.
        if (auto* g = dynamic_cast<Graphic*>(c)) roles_.graphics.push_back(g);
        if (!roles_.canvas) roles_.canvas = dynamic_cast<Canvas*>(c);
        if (!roles_.group) roles_.group = dynamic_cast<CanvasGroup*>(c);
        if (!roles_.mask) roles_.mask = dynamic_cast<Mask*>(c);
        if (!roles_.element) roles_.element = dynamic_cast<LayoutElement*>(c);
        if (!roles_.layoutGroup) roles_.layoutGroup = dynamic_cast<LayoutGroup*>(c);
        if (!roles_.fitter) roles_.fitter = dynamic_cast<ContentSizeFitter*>(c);
    }
    return roles_;
}

Rect RectTransform::rect() const {
    // Stays zero-sized without a parent rectangle, so the anchors add nothing and the size is
    // sizeDelta alone.
    Rect parent;
    if (!drivenBy_.get())
        if (const RectTransform* p = parentRect()) parent = p->rect();
    return RectIn(parent);
}

Rect RectTransform::RectIn(const Rect& parent) const {
    if (Canvas* c = drivenBy_.get()) {
        const glm::vec2 size = c->canvasSize();
        // Centred on the origin whatever the pivot field holds: a width of 1080 runs from -540 to
        // 540.
        return {-0.5f * size.x, -0.5f * size.y, size.x, size.y};
    }
    // Parent width 200, anchors 0 and 1 and sizeDelta -20 give 180; pivot 0.5 then puts the left
    // edge at -90.
    const glm::vec2 size = parent.size() * (anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetOffsetMin(glm::vec2 value) {
    const glm::vec2 offset = value - offsetMin();
    // With pivot 0.5, sizeDelta 100 and position 0, offsetMin is -50. Setting it to -60 makes
    // sizeDelta 110 and position -5, so offsetMax stays 50. The offset must be taken before either
    // field changes.
    sizeDelta -= offset;
    anchoredPosition += offset * (glm::vec2(1.0f) - pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    const glm::vec2 offset = value - offsetMax();
    sizeDelta += offset;
    anchoredPosition += offset * pivot;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    if (axis < 0 || axis > 1) return;
    glm::vec2 parentSize{0.0f};
    if (const RectTransform* p = parentRect()) parentSize = p->rect().size();
    // Removes the part the anchors already supply: size 150 in a parent of 200 with anchors 0 and
    // 1 needs sizeDelta -50.
    sizeDelta[axis] = size - parentSize[axis] * (anchorMax[axis] - anchorMin[axis]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    anchorMin[axis] = anchor;
    anchorMax[axis] = anchor;
    sizeDelta[axis] = size;
    // The position is that of the pivot, measured from the edge. Inset 10, size 40 and pivot 0.5
    // give 30 from the left, or -30 from the top because y points up.
    anchoredPosition[axis] = end ? -inset - size * (1.0f - pivot[axis]) : inset + size * pivot[axis];
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const { return CornersOf(rect()); }

std::array<glm::vec3, 4> RectTransform::CornersOf(const Rect& r) {
    return {glm::vec3(r.x, r.y, 0.0f), glm::vec3(r.x, r.yMax(), 0.0f), glm::vec3(r.xMax(), r.yMax(), 0.0f),
            glm::vec3(r.xMax(), r.y, 0.0f)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() {
    Resolve();
    std::array<glm::vec3, 4> c = GetLocalCorners();
    const glm::mat4 m = transform().localToWorldMatrix();
    for (auto& p : c) p = glm::vec3(m * glm::vec4(p, 1.0f));
    return c;
}

glm::vec2 RectTransform::AnchorReference(const Rect& parent) const {
    const glm::vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
    // In the parent's local space, whose origin is the parent's pivot. A parent 200 wide with
    // pivot 0.5 starts at -100, so an anchor of 0.5 lands at 0.
    return parent.min() + parent.size() * anchor;
}

void RectTransform::ResolveSelf() {
    Rect parent;
    if (!drivenBy_.get())
        if (const RectTransform* p = parentRect()) parent = p->rect();
    ResolveIn(parent);
}

void RectTransform::ResolveIn(const Rect& parentRect) {
    engine::Transform& t = transform();
    if (Canvas* c = drivenBy_.get()) {
        c->DriveRect(*this);
        return;
    }
    glm::vec3 local = t.localPosition();
    const glm::vec2 reference = AnchorReference(parentRect);
    // The Transform leads only if it moved while anchoredPosition stayed as last placed; when both
    // changed, anchoredPosition wins. With reference 10, a move from 30 to 50 turns
    // anchoredPosition from 20 into 40.
    if (positioned_ && glm::vec2(local) != placedLocal_ && anchoredPosition == placedAnchored_) {
        anchoredPosition = glm::vec2(local) - reference;  // the Transform was moved directly
    }
    const glm::vec2 place = reference + anchoredPosition;
    // A NaN or infinite field leaves the Transform where it was instead of spoiling its matrix.
    // Local z is kept in either case.
    if (std::isfinite(place.x) && std::isfinite(place.y)) {
        local.x = place.x;
        local.y = place.y;
        t.SetLocalPosition(local);
    }
    positioned_ = true;
    // Read back from the Transform, so a skipped placement is not mistaken for an outside move on
    // the next call.
    placedLocal_ = glm::vec2(t.localPosition());
    placedAnchored_ = anchoredPosition;
}

void RectTransform::Resolve() {
    // From the top down, so each rectangle sees its parent in place.
    RectTransform* chain[64];
    int n = 0;
    // Gathered from this rectangle upwards, stopping at the first parent without a RectTransform
    // or at 64 entries.
    for (RectTransform* r = this; r && n < 64; r = r->parentRect()) chain[n++] = r;
    for (int i = n - 1; i >= 0; --i) chain[i]->ResolveSelf();
}

bool RectTransform::ScreenPointToLocalPoint(glm::vec2 screen, const render::Camera* /*camera*/, glm::vec2& local) {
    Resolve();
    const glm::mat4 toWorld = transform().localToWorldMatrix();
    const glm::vec3 origin = glm::vec3(toWorld[3]);
    const glm::vec3 normal = glm::vec3(toWorld * glm::vec4(0, 0, 1, 0));
    // The screen point looks straight into the screen (along +z) in canvas space.
    const float facing = normal.z;
    if (std::fabs(facing) < 1e-6f) return false;
    // Solves the plane equation for z at the screen point. An unrotated rectangle has no x or y in
    // its normal, so z is simply origin.z; the division is why edge-on planes are turned away
    // first.
    const float z = origin.z - (normal.x * (screen.x - origin.x) + normal.y * (screen.y - origin.y)) / facing;
    const glm::vec3 p = transform().InverseTransformPoint(glm::vec3(screen, z));
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    local = glm::vec2(p);
    return true;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen, const render::Camera* camera) {
    glm::vec2 local;
    // The conversion must stay on the left: it writes local only on success.
    return ScreenPointToLocalPoint(screen, camera, local) && rect().Contains(local);
}

}  // namespace ui
