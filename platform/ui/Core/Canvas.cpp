/*
 * Sizes canvases to the screen or a camera, finds the root canvases and flattens an object tree
 * into a list of elements. elements() calls Rebuild when the frame has changed; Rebuild runs
 * layout first, then Visit walks the tree from the top. Visit passes matrix, rectangle, alpha,
 * input flags and clip down by value, so one branch cannot affect its siblings. Enabled canvases
 * register in a shared list, which RootCanvases filters and sorts.
 */
#include "platform/ui/Core/Canvas.h"

#include "platform/engine/Scene/Application.h"
#include "platform/engine/Time/Time.h"
#include "platform/ui/Core/CanvasDrawer.h"
#include "platform/ui/Core/CanvasGroup.h"
#include "platform/ui/Core/Graphic.h"
#include "platform/ui/Core/LayoutRebuilder.h"
#include "platform/ui/Core/Mask.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

struct Listed {
    Canvas* canvas;
    // Serial number of the enabling; it breaks ties between canvases with equal sortingOrder.
    long long order;
};
std::vector<Listed>& Enabled() {
    static std::vector<Listed> list;
    return list;
}
long long g_nextOrder = 0;

void Unlist(Canvas* c) {
    std::erase_if(Enabled(), [c](const Listed& l) { return l.canvas == c; });
}

}  // namespace

float Canvas::ScaleFor(glm::vec2 screen, glm::vec2 reference, float match) {
    // A zero, negative or NaN size has no usable ratio, so the scale falls back to 1.
    if (!(screen.x > 0 && screen.y > 0 && reference.x > 0 && reference.y > 0)) return 1.0f;
    const float m = std::isfinite(match) ? std::clamp(match, 0.0f, 1.0f) : 1.0f;
    const float logW = std::log2(screen.x / reference.x), logH = std::log2(screen.y / reference.y);
    // Blending logarithms treats doubling and halving as equal opposites. A screen twice the
    // reference width and half its height, with match 0.5, gives logs 1 and -1 and so a scale of
    // 1; a plain average would give 1.25.
    const float f = std::exp2((1.0f - m) * logW + m * logH);
    return std::isfinite(f) && f > 0 ? f : 1.0f;
}

Rect Canvas::pixelRect() const {
    if (renderMode == RenderMode::ScreenSpaceCamera) {
        // Camera mode without a camera falls through to the full screen.
        if (const render::Camera* cam = worldCamera.get()) {
            const render::PixelRect r = cam->pixelRect();
            return {r.x, r.y, r.width, r.height};
        }
    }
    const engine::ScreenInfo s = engine::Application::screen();
    return {0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)};
}

float Canvas::currentScaleFactor() const {
    if (!scaleWithScreenSize) return std::isfinite(scaleFactor) && scaleFactor > 0 ? scaleFactor : 1.0f;
    const glm::vec2 screen = pixelRect().size();
    // The logarithms are worked out again only when the screen size, reference or match has
    // changed since the last call.
    if (screen != scaleScreen_ || referenceResolution != scaleReference_ || matchWidthOrHeight != scaleMatch_) {
        scaleScreen_ = screen;
        scaleReference_ = referenceResolution;
        scaleMatch_ = matchWidthOrHeight;
        scale_ = ScaleFor(screen, referenceResolution, matchWidthOrHeight);
    }
    return scale_;
}

glm::vec2 Canvas::canvasSize() const { return pixelRect().size() / currentScaleFactor(); }

void Canvas::DriveRect(RectTransform& rect) const {
    const Rect area = pixelRect();
    const float scale = currentScaleFactor();
    rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
    rect.pivot = {0.5f, 0.5f};
    // Size is in canvas units while the position stays in pixels, and the local scale links the
    // two. A 1600x900 area at scale 2 gets size 800x450, centre (800, 450) and local scale 2. With
    // both anchors at one point, sizeDelta is the whole size.
    rect.sizeDelta = area.size() / scale;
    rect.anchoredPosition = area.center();
    engine::Transform& t = rect.transform();
    // Only x and y are driven; the depth set on the transform is kept.
    t.SetLocalPosition({area.center(), t.localPosition().z});
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale({scale, scale, 1.0f});
}

// Disabled canvases on ancestors do not count, so switching a parent canvas off can turn this one
// into a root.
bool Canvas::isRootCanvas() const {
    for (const engine::Transform* t = transform().parent(); t; t = t->parent()) {
        for (Canvas* c : t->gameObject().GetComponents<Canvas>())
            if (c->enabled()) return false;
    }
    return true;
}

// Each enabled canvas further up replaces the last, so the top-most wins; without one, the canvas
// itself is returned.
Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (const engine::Transform* t = transform().parent(); t; t = t->parent()) {
        for (Canvas* c : t->gameObject().GetComponents<Canvas>())
            if (c->enabled()) root = c;
    }
    return root;
}

Canvas* Canvas::GetRootCanvas(const engine::Transform& t) {
    // The top-most enabled canvas on the way up (the root of the nearest one).
    Canvas* root = nullptr;
    for (const engine::Transform* p = &t; p; p = p->parent()) {
        const engine::SceneObject& o = p->gameObject();
        // Objects with a RectTransform offer their canvas through roles(), so the component search
        // is left to plain objects. The walk includes `t` itself and returns null if no enabled
        // canvas is found.
        if (const RectTransform* r = RectTransform::Of(o)) {
            if (Canvas* c = r->roles().canvas; c && c->enabled()) root = c;
            continue;
        }
        for (Canvas* c : o.GetComponents<Canvas>())
            if (c->enabled()) root = c;
    }
    return root;
}

render::Camera* Canvas::eventCamera() const {
    return renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Listed> list = Enabled();
    // Sorts a copy, lowest sortingOrder first; among equals, the canvas enabled earlier comes
    // first.
    std::stable_sort(list.begin(), list.end(), [](const Listed& a, const Listed& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.order < b.order;
    });
    std::vector<Canvas*> out;
    for (const Listed& l : list)
        if (l.canvas->isActiveAndEnabled() && l.canvas->isRootCanvas()) out.push_back(l.canvas);
    return out;
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : RootCanvases()) c->Rebuild();
}

void Canvas::Awake() {
    RectTransform* rect = GetComponent<RectTransform>();
    // Other methods here skip the rectangle when it is missing, so one is added up front for the
    // canvas to drive.
    if (!rect) rect = &gameObject().AddComponent<RectTransform>();
    CanvasDrawer::Install();
}

void Canvas::OnEnable() {
    Unlist(this);
    // A fresh number on every enabling moves a re-enabled canvas behind its equals in
    // sortingOrder.
    order_ = ++g_nextOrder;
    Enabled().push_back({this, order_});
    if (RectTransform* rect = GetComponent<RectTransform>()) rect->drivenBy_ = isRootCanvas() ? this : nullptr;
    // Drops the frame stamp, so the next elements() call rebuilds even within the same frame.
    builtFrame_ = -1;
}

void Canvas::OnDisable() {
    Unlist(this);
    if (RectTransform* rect = GetComponent<RectTransform>()) rect->drivenBy_ = nullptr;
}

// The list holds raw pointers, so an entry must not outlive its canvas.
void Canvas::OnDestroy() { Unlist(this); }

const std::vector<Canvas::Element>& Canvas::elements() {
    if (builtFrame_ != engine::Time::frameCount()) Rebuild();
    return elements_;
}

void Canvas::Rebuild() {
    // Stamped before the work starts, so an elements() call made during layout does not start
    // another rebuild.
    builtFrame_ = engine::Time::frameCount();
    elements_.clear();
    // Worked out again here because a canvas higher up may have been switched on or off since
    // OnEnable.
    if (RectTransform* rect = GetComponent<RectTransform>()) rect->drivenBy_ = isRootCanvas() ? this : nullptr;
    // Layout has to come before Visit, which copies rectangles and matrices into the elements.
    LayoutRebuilder::RebuildLayouts(transform());
    const engine::Transform* parent = transform().parent();
    const glm::mat4 parentWorld = parent ? parent->localToWorldMatrix() : glm::mat4(1.0f);
    RectTransform* parentRect = parent ? RectTransform::Of(parent->gameObject()) : nullptr;
    Visit(gameObject(), parentWorld, parentRect ? parentRect->rect() : Rect{}, 1.0f, true, true, false, Rect{});
}

void Canvas::Visit(engine::SceneObject& object, const glm::mat4& parentWorld, const Rect& parentRect, float alpha,
                   bool interactable, bool blocks, bool clipped, Rect clip) {
    if (!object.activeInHierarchy()) return;
    RectTransform* rect = RectTransform::Of(object);
    const Mask* mask = nullptr;
    static const UiRoles kNone;
    const UiRoles& roles = rect ? rect->roles() : kNone;
    if (CanvasGroup* g = roles.group; g && g->enabled()) {
        // Resetting before applying the group's own values drops only what came from above. Parent
        // alpha 0.5 and own alpha 0.8 give 0.4 normally, but 0.8 when parents are ignored.
        if (g->ignoreParentGroups) {
            alpha = 1.0f;
            interactable = blocks = true;
        }
        alpha *= std::isfinite(g->alpha) ? std::clamp(g->alpha, 0.0f, 1.0f) : 1.0f;
        interactable = interactable && g->interactable;
        blocks = blocks && g->blocksRaycasts;
    }
    if (roles.mask && roles.mask->enabled()) mask = roles.mask;
    Rect own = parentRect;  // a plain object passes its parent's rectangle on
    if (rect) {
        rect->ResolveIn(parentRect);
        own = rect->RectIn(parentRect);
    }
    // Built from the parent's matrix already at hand, which spares a climb to the root for every
    // object.
    const glm::mat4 world = parentWorld * object.transform().localMatrix();

    Rect screenRect;
    glm::vec2 quad[4];
    if (rect) {
        const auto corners = RectTransform::CornersOf(own);
        glm::vec2 lo{0.0f}, hi{0.0f};
        for (int k = 0; k < 4; ++k) {
            quad[k] = glm::vec2(world * glm::vec4(corners[static_cast<std::size_t>(k)], 1.0f));
            // The first corner seeds the bounds; starting from zero would wrongly stretch them to
            // the origin.
            lo = k == 0 ? quad[k] : glm::min(lo, quad[k]);
            hi = k == 0 ? quad[k] : glm::max(hi, quad[k]);
        }
        // This is the axis-aligned box around the four corners, so a rotated mask clips to its
        // bounding box, not to its tilted outline.
        screenRect = Rect::MinMax(lo, hi);
    }
    if (rect) {
        for (Graphic* g : roles.graphics) {
            if (!g->enabled()) continue;
            Element e;
            e.graphic = g;
            e.world = world;
            e.rect = own;
            for (int k = 0; k < 4; ++k) e.quad[k] = quad[k];
            e.alpha = alpha;
            e.interactable = interactable;
            e.blocksRaycasts = blocks;
            // With showMaskGraphic off, the mask object's graphics stay in the list and are only
            // marked as not drawn.
            e.drawn = !(mask && !mask->showMaskGraphic);
            e.clipped = clipped;
            e.clip = clip;
            elements_.push_back(e);
        }
    }
    if (mask && rect) {
        // Applied after the object's own elements are stored, so a mask clips its descendants but
        // not itself. Nested masks narrow the area: 0..100 and 50..150 leave 50..100.
        clip = clipped ? Rect::Intersect(clip, screenRect) : screenRect;
        clipped = true;
    }
    // Children follow their parent's elements, in sibling order, so the list runs from parent to
    // child.
    for (engine::Transform* child : object.transform().children())
        Visit(child->gameObject(), world, rect ? own : Rect{}, alpha, interactable, blocks, clipped, clip);
}

}  // namespace ui
