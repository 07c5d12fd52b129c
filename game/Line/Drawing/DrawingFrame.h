#pragma once
// The free-drawing tool's on-screen drawing frame: a touch pad (`fingerFrame`) whose area maps
// proportionally onto a painting area (`painterFrame`), so that a finger on the pad draws the
// spawner's ready line in the painting area. It sits on an interface element that receives the
// pointer's down, up and end of drag. A stroke starts only with a press on the pad; once
// started it follows the pointer that pressed until that pointer is lifted, clamped to the
// pad's edge when it leaves the pad. The pad's point (u, v), each 0..1 across it, becomes the
// painting area's lower-left corner + (u, v) times its size, a screen point that the line maps
// onto its drawing plane through its own camera.
//
// While the frame lives, `pulseFrame` pulses every `pulseInterval` seconds (game time) to invite
// drawing: scale from 1 to `pulseScale` and alpha from 1 to 0 over `pulseDelay` seconds. The
// repeating call and the pulse tweens are bound to the frame and the pulse image: they end with
// them. The instance reads empty once the frame is gone.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Events/EventInterfaces.h"

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

#include <memory>

namespace render {
class Camera;
}
namespace tween {
class Timer;
}
namespace ui {
class Image;
class RectTransform;
}  // namespace ui

namespace Line {
class LinePainter;
}

namespace Line::UI {

class DrawingFrame : public engine::Component,
                     public ui::IPointerDownHandler,
                     public ui::IPointerUpHandler,
                     public ui::IDragHandler,
                     public ui::IEndDragHandler {
public:
    static DrawingFrame* instance() { return instance_.get(); }

    // Values of the scene.
    engine::Ref<ui::RectTransform> fingerFrame;   // the touch pad
    engine::Ref<ui::RectTransform> painterFrame;  // the painting area
    engine::Ref<ui::Image> pulseFrame;            // pulses to invite drawing (optional)
    float pulseDelay = 0.5f;                      // seconds of one pulse
    tween::Ease pulseEase = tween::Ease::OutQuad;
    float pulseInterval = 1.5f;                   // seconds between pulse starts
    float pulseScale = 1.1f;                      // scale at the end of a pulse

    bool isDragBeggined() const { return isDragBeggined_; }
    // The interface camera (UICamera); null when the scene has none.
    render::Camera* camera() const;
    // The spawner's ready line; null when there is none.
    LinePainter* activeLine() const;

    // The pointer (the one that pressed, during a stroke; else the first touch or the mouse)
    // lies on the pad, edges included.
    bool PointOnFrame() const;
    // The pointer's point of the pad, clamped to it, carried over to the painting area: screen
    // pixels.
    glm::vec2 GetScreenPoint() const;
    // Pad point (u, v), each 0..1, to the painting area's screen point.
    glm::vec2 ConvertToPaintingPos(glm::vec2 uv) const;

    // Pointer down: a stroke begins when it lies on the pad.
    void BeginDraw(int pointerId, glm::vec2 screen);
    // Pointer up or end of drag: the stroke ends and its line is finished. Nothing when no
    // stroke is in progress, so a release after a press beside the pad, or the end of drag that
    // follows a release, never finishes the line waiting for the next stroke.
    void StopDraw();

    void OnPointerDown(ui::PointerEventData& e) override;
    void OnPointerUp(ui::PointerEventData& e) override;
    // Makes the frame the drag target, so that it hears the end of the drag.
    void OnDrag(ui::PointerEventData&) override {}
    void OnEndDrag(ui::PointerEventData& e) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BeginPulse();
    void Pulse();
    glm::vec2 PointerScreen() const;
    // The pointer's point of the pad in its own space, lower-left corner at (0, 0); false when
    // there is no pad.
    bool PadPoint(glm::vec2 screen, glm::vec2& local) const;

    static inline engine::Ref<DrawingFrame> instance_;

    bool isDragBeggined_ = false;
    int pointerId_ = -1;              // the pointer that pressed on the pad
    glm::vec2 pointerFallback_{0.0f};  // its last position known from an event
    std::shared_ptr<tween::Timer> pulseTimer_;

    BOOST_DESCRIBE_CLASS(DrawingFrame, (),
                         (fingerFrame, painterFrame, pulseFrame, pulseDelay, pulseEase, pulseInterval, pulseScale),
                         (), ())
};

}  // namespace Line::UI
