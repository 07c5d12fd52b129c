#pragma once
// The pen of a line a finger draws on the plane z = 0: moves its object to the pointer's point
// on the plane, begins and ends the stroke and raises the line's events. The spine and the
// renderer sit on the same object.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Event.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>

namespace render {
class Camera;
}

namespace Line {

class LinePainterSpine;
class LinePainterRenderer;

// The plane n . p + d = 0.
struct Plane {
    glm::vec3 normal{0.0f, 0.0f, -1.0f};
    float distance = 0.0f;
};

class LinePainter : public engine::Component {
public:
    engine::Ref<render::Camera> camera;
    bool isDirectlyDraw = false;
    engine::Event<LinePainter&> onBeginDraw;
    engine::Event<LinePainter&> onEndDraw;
    engine::Event<LinePainter&> onDisposed;

    bool CanDraw() const { return canDraw_; }
    bool IsDrawing() const { return isDrawing_; }
    LinePainterSpine* lineSpine() const { return lineSpine_.get(); }
    LinePainterRenderer* linePainterRenderer() const { return linePainterRenderer_.get(); }
    const Plane& plane() const { return plane_; }

    virtual void Init(render::Camera* cam);
    // The primary pointer button (or a touch) is held.
    virtual bool DrawIsBeginned() const;
    virtual bool DrawIsFinished() const;
    virtual void BeginDraw(std::optional<glm::vec3> screenPosition, bool isWorldPosition);
    virtual void StopDraw() { isDrawing_ = false; }
    virtual void FinishDraw();
    virtual void SetManualDraw() { isDirectlyDraw = false; }
    virtual void SetDirectlyDraw() { isDirectlyDraw = true; }
    // The pointer's screen position: the first finger while one is down, else the mouse.
    static glm::vec2 PointerPosition();
    // The point of the drawing plane under a screen position (the pointer when none); zero
    // when the camera's ray misses the plane or there is no camera.
    virtual glm::vec3 GetTouchPoint(std::optional<glm::vec3> screenPosition);
    // Moves the pen to `position` itself when it is a world position, else to its plane point.
    virtual void Draw(std::optional<glm::vec3> position, bool isWorldPosition);
    // Raises onDisposed, then destroys the line's object.
    virtual void Dispose();

protected:
    void Awake() override;
    void Update() override;

    bool canDraw_ = true;
    bool isDrawing_ = false;
    engine::Ref<LinePainterSpine> lineSpine_;
    engine::Ref<LinePainterRenderer> linePainterRenderer_;
    Plane plane_;

    BOOST_DESCRIBE_CLASS(LinePainter, (), (isDirectlyDraw), (), ())
};

}  // namespace Line
