/*
 * Computes rectangles from anchors, pivot and sizeDelta, and keeps the Transform's position in
 * step with anchoredPosition. Sizes are worked out on demand up the parent chain, while positions
 * are written only by Resolve, which the world-corner and screen-point queries call first. A
 * rectangle driven by a canvas takes its size and placement from that canvas instead.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/Canvas.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace ui {

RectTransform* RectTransform::parentRect() const {
    engine::Transform* p = transform().parent();
    return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

// Local space with the pivot at the origin. A parent 200 wide, anchors 0 to 1 and sizeDelta -20
// give a width of 180; with pivot 0.5, x is -90. Without a parent rectangle the size is sizeDelta
// alone.
Rect RectTransform::rect() const {
    if (Canvas* c = drivenBy_.get()) {
        const glm::vec2 size = c->canvasSize();
        return {-0.5f * size.x, -0.5f * size.y, size.x, size.y};
    }
    glm::vec2 parentSize{0.0f};
    if (const RectTransform* p = parentRect()) parentSize = p->rect().size();
    const glm::vec2 size = parentSize * (anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// Moves the lower-left corner and keeps the upper-right in place. Raising it by 10 shrinks the
// size by 10 and, with pivot 0.5, shifts the position by 5.
void RectTransform::SetOffsetMin(glm::vec2 value) {
    const glm::vec2 offset = value - offsetMin();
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
    // Solves the size formula of rect() for sizeDelta: for size 120 in a parent of 200 with
    // anchors 0.25 and 0.75, it is 120 - 100 = 20.
    sizeDelta[axis] = size - parentSize[axis] * (anchorMax[axis] - anchorMin[axis]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    anchorMin[axis] = anchor;
    anchorMax[axis] = anchor;
    sizeDelta[axis] = size;
    // Places the pivot, not the edge. From the right with inset 10, size 50 and pivot 0.5, the
    // position is -10 - 25 = -35.
    anchoredPosition[axis] = end ? -inset - size * (1.0f - pivot[axis]) : inset + size * pivot[axis];
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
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

// The point in the parent's local space that anchoredPosition is measured from, lying at the
// pivot's fraction between the two anchors.
glm::vec2 RectTransform::AnchorReference() const {
    Rect parent;
    if (const RectTransform* p = parentRect()) parent = p->rect();
    const glm::vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
    return parent.min() + parent.size() * anchor;
}

void RectTransform::ResolveSelf() {
    engine::Transform& t = transform();
    if (Canvas* c = drivenBy_.get()) {
        c->DriveRect(*this);
        return;
    }
    glm::vec3 local = t.localPosition();
    const glm::vec2 reference = AnchorReference();
    // Counts as an outside move only if the Transform differs from the last placement while
    // anchoredPosition does not; if both changed, anchoredPosition wins.
    if (positioned_ && glm::vec2(local) != placedLocal_ && anchoredPosition == placedAnchored_) {
        anchoredPosition = glm::vec2(local) - reference;  // the Transform was moved directly
    }
    const glm::vec2 place = reference + anchoredPosition;
    // A NaN or infinite result leaves the Transform where it was.
    if (std::isfinite(place.x) && std::isfinite(place.y)) {
        local.x = place.x;
        local.y = place.y;
        t.SetLocalPosition(local);
    }
    positioned_ = true;
    // Read back from the Transform, so the exact comparison above does not take this write for an
    // outside move.
    placedLocal_ = glm::vec2(t.localPosition());
    placedAnchored_ = anchoredPosition;
}

void RectTransform::Resolve() {
    // From the top down, so each rectangle sees its parent in place.
    RectTransform* chain[64];
    int n = 0;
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
    // The rectangle is edge-on, so the line of sight has no single crossing with its plane.
    if (std::fabs(facing) < 1e-6f) return false;
    // Solves the plane equation normal · (p - origin) = 0 for z; an unturned rectangle simply
    // gives origin.z.
    const float z = origin.z - (normal.x * (screen.x - origin.x) + normal.y * (screen.y - origin.y)) / facing;
    const glm::vec3 p = transform().InverseTransformPoint(glm::vec3(screen, z));
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    // Written only on success; a false return leaves the caller's value unchanged.
    local = glm::vec2(p);
    return true;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen, const render::Camera* camera) {
    glm::vec2 local;
    return ScreenPointToLocalPoint(screen, camera, local) && rect().Contains(local);
}

}  // namespace ui
