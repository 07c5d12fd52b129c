#pragma once
// The rectangle of a UI object, the rect data that goes with its Transform: every object of a
// canvas tree carries one (the canvas object too). Its rectangle is placed inside the parent's
// rectangle by anchors, pivot and offsets, with the phone engine's arithmetic:
//   size   = parent size * (anchorMax - anchorMin) + sizeDelta
//   rect   = (-pivot * size, size) in the object's local space (the pivot is the origin)
//   local position (x, y) = parent rect min + parent size * lerp(anchorMin, anchorMax, pivot)
//                           + anchoredPosition
//   offsetMin = anchoredPosition - sizeDelta * pivot, offsetMax = anchoredPosition + sizeDelta * (1 - pivot)
// A parent without a RectTransform counts as a rectangle of size 0 at its origin.
//
// The values are plain fields (templates, animations and code write them directly); what
// follows from them is worked out when it is asked for, from the current values of this
// rectangle and its parents, so nothing is ever stale. The Transform's local x and y follow
// anchoredPosition; when code moves the Transform itself (a tween, SetPosition), the next
// look at the rectangle takes the move into anchoredPosition, as on the phone.
//   auto& r = obj.AddComponent<ui::RectTransform>();
//   r.anchorMin = {0, 0}; r.anchorMax = {1, 1}; r.SetOffsetMin({10, 10}); r.SetOffsetMax({-10, -10});
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Core/Rect.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <boost/describe/class.hpp>

#include <array>
#include <typeinfo>
#include <utility>
#include <vector>

namespace render {
class Camera;
}

namespace ui {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Mask;

// The UI components on one object, found once and kept while its components stay the same
// (the canvas, layouts and raycasts ask for them every frame). Disabled ones are listed too.
struct UiRoles {
    std::vector<Graphic*> graphics;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    LayoutElement* element = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    ContentSizeFitter* fitter = nullptr;
};

class RectTransform final : public engine::Component {
public:
    // Values of the template.
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};
    glm::vec2 pivot{0.5f, 0.5f};

    enum class Edge { Left, Right, Top, Bottom };

    // The parent's rectangle component; null at the top or under a plain object.
    RectTransform* parentRect() const;
    // The rectangle component of an object; null when it has none.
    static RectTransform* Of(const engine::SceneObject& object);
    const UiRoles& roles() const;
    // In local space, the pivot at (0, 0).
    Rect rect() const;
    // The same, given the parent's rectangle (for walks that go from the top down).
    Rect RectIn(const Rect& parentRect) const;
    glm::vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    glm::vec2 offsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot); }
    // Moves one corner relative to its anchor, keeping the other corner where it is.
    void SetOffsetMin(glm::vec2 value);
    void SetOffsetMax(glm::vec2 value);
    // Size along axis 0 (x) or 1 (y), keeping anchors and pivot.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Anchors both to that parent edge, `inset` from it, `size` long (the layout groups' way
    // of placing children).
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> GetLocalCorners() const;
    static std::array<glm::vec3, 4> CornersOf(const Rect& r);
    std::array<glm::vec3, 4> GetWorldCorners();

    // Brings the Transform's local x and y (of this rectangle and of every rectangle above it)
    // in line with the anchored positions. Everything here that reads world space calls it.
    void Resolve();
    void ResolveSelf();
    void ResolveIn(const Rect& parentRect);

    // Screen pixels (y up) to this rectangle's local plane. The canvas UI lies in screen
    // space (its world units are screen pixels); `camera` is the event camera of a canvas
    // bound to one and changes nothing in that model. False when the plane is seen edge-on.
    bool ScreenPointToLocalPoint(glm::vec2 screen, const render::Camera* camera, glm::vec2& local);
    bool ContainsScreenPoint(glm::vec2 screen, const render::Camera* camera = nullptr);

private:
    friend class Canvas;
    glm::vec2 AnchorReference(const Rect& parentRect) const;

    engine::Ref<Canvas> drivenBy_;  // a root canvas sizes this rectangle to the screen
    bool positioned_ = false;       // the Transform was placed at least once
    glm::vec2 placedLocal_{0.0f};   // the local x, y last placed
    glm::vec2 placedAnchored_{0.0f};
    mutable std::vector<std::pair<const engine::Component*, const std::type_info*>> seen_;
    mutable UiRoles roles_;

    BOOST_DESCRIBE_CLASS(RectTransform, (engine::Component), (anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot), (), ())
};

}  // namespace ui
