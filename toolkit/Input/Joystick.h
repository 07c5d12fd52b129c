#pragma once
// An on-screen drag stick: a base (`originView`) and a knob (`pointerView`) inside its own
// rectangle, which receives the UI drag events. A drag that starts on the stick takes it
// (unless `isFixed`, the base jumps under the finger); each drag event points the stick from
// the base towards the finger, at most `maxDistance` canvas units, and raises Dragged with the
// finger's screen movement since the last drag event; the drag's end (of the same finger) or
// disabling the stick releases it and raises DragEnded. Without a finger the arrow keys and
// WASD drive it (`keyboard`), raising no events.
//
// States by `touchId`: idle (noTouchId, -10), a finger's pointer id, or keys (keyboardTouchId,
// -3). `dragDir` has length 0 to 1; `angle` is in degrees, 0 pointing up, counter-clockwise
// positive.
//   joystick.Dragged.Add([](glm::vec2 delta) { ... });  if (joystick.isMoving()) Walk(joystick.dragDir);
#include "platform/engine/Scene/Event.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/render/Camera.h"
#include "platform/ui/Events/EventInterfaces.h"
#include "platform/ui/Core/RectTransform.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

namespace KestruneTools {

class Joystick : public ComponentHasInstance<Joystick>,
                 public ui::IBeginDragHandler,
                 public ui::IDragHandler,
                 public ui::IEndDragHandler {
public:
    static constexpr int noTouchId = -10;
    static constexpr int keyboardTouchId = -3;

    // Values of the template.
    bool isFixed = false;
    float maxDistance = 100.0f;  // canvas units
    engine::Ref<ui::RectTransform> originView;
    engine::Ref<ui::RectTransform> pointerView;
    bool keyboard = true;

    // Events.
    engine::Event<glm::vec2> Dragged;  // the pointer's screen movement since the last drag event
    engine::Event<> DragEnded;

    // State.
    bool shown = true;
    glm::vec2 lastDragPosition{0.0f};
    glm::vec2 dragDelta{0.0f};
    engine::Ref<render::Camera> lastEventCamera;
    engine::Ref<ui::RectTransform> rect;  // its own, taken before the first frame
    float angle = 0.0f;
    glm::vec2 dragDir{0.0f};

    int touchId() const { return touchId_; }
    // Stores it; the knob shows while the stick is not idle, the base also while idle when
    // fixed (both only while shown); idle zeroes dragDir.
    void SetTouchId(int id);
    bool isMoving() const { return touchId_ != noTouchId; }
    // Any value releases the stick (touchId = idle).
    void SetIsMoving(bool) { SetTouchId(noTouchId); }
    bool isDragging() const { return touchId_ != noTouchId && touchId_ != keyboardTouchId; }

    void Show();
    void Hide();

    glm::vec2 GetTouchLocalPos(const ui::PointerEventData& e) const;
    glm::vec2 GetTouchLocalPos(glm::vec2 screenPos, const render::Camera* camera) const;

    void OnBeginDrag(ui::PointerEventData& e) override;
    void OnDrag(ui::PointerEventData& e) override;
    void OnEndDrag(ui::PointerEventData& e) override;

    void EndDrag();
    // Points the stick along `dragDirInScreen` (canvas units from the base), shortened to
    // maxDistance.
    void ApplyDragDir(glm::vec2 dragDirInScreen);
    // When the stick points somewhere: the base moves under the last drag position and the
    // stick is centred on it (the angle stays).
    void ResetDrag();

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    int touchId_ = noTouchId;
    bool distanceReported_ = false;  // a bad maxDistance is logged once

    BOOST_DESCRIBE_CLASS(Joystick, (), (isFixed, maxDistance, originView, pointerView, keyboard), (), ())
};

}  // namespace KestruneTools
