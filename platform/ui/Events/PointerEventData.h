#pragma once
// What the event system tells handlers about one pointer (the mouse is pointer -1, fingers
// 0 and up): where it is, where it went down, what it pressed, drags and hovers, and the
// raycast hits under it now and at the press. Positions are screen pixels, y up.
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/render/Camera.h"

#include <glm/vec2.hpp>

#include <vector>

namespace ui {

class Canvas;
class EventSystem;
class Graphic;

// One graphic under a screen point.
struct RaycastResult {
    engine::Ref<engine::SceneObject> gameObject;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the root canvas it was found on
    glm::vec2 screenPosition{0.0f};
    int order = 0;  // 0 for the top-most hit of a raycast, then 1, 2...

    bool isValid() const { return static_cast<bool>(gameObject); }
};

struct BaseEventData {
    EventSystem* eventSystem = nullptr;
    bool used = false;
    void Use() { used = true; }
};

struct PointerEventData : BaseEventData {
    int pointerId = -1;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 scrollDelta{0.0f};
    float clickTime = 0.0f;  // unscaled time of the last press
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    engine::Ref<engine::SceneObject> pointerEnter;     // the object the pointer is over
    engine::Ref<engine::SceneObject> pointerPress;     // the press handler (down or click)
    engine::Ref<engine::SceneObject> rawPointerPress;  // the object hit at the press
    engine::Ref<engine::SceneObject> lastPress;
    engine::Ref<engine::SceneObject> pointerDrag;      // the drag handler
    std::vector<engine::Ref<engine::SceneObject>> hovered;  // pointerEnter and its parents that got enter

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    engine::Ref<render::Camera> enterEventCamera;  // empty for overlay canvases
    engine::Ref<render::Camera> pressEventCamera;

    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

}  // namespace ui
