#pragma once
// The view of a dot-to-dot level, on its orthographic camera: it zooms in on the stretch
// between the current dot and the next one when a drag starts, follows the chain while zoomed
// in, and zooms out when the finger lifts and when the picture is complete. While it follows,
// the thread head's drag point is shifted by the same pan (Offset), so the thread tip stays
// under the finger. The current camera is instance().
//
// All movements run on one value tween (zoomTween, game time, the tween system's default
// easing) owned by this component, which ends with the level; starting a movement stops the
// running one. Durations: a full zoom takes zoomDelay and a partial one its share of it; a
// follow move takes moveDelayPerMeter, whatever the distance.
//
//   zoomed out --ZoomIn--> zooming in --done--> zoomed in --MoveTo--> following (still zoomed)
//        ^                    |                    |                      |
//        +------done------ zooming out <--ZoomOut--+----------------------+
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <memory>

namespace render {
class Camera;
}
namespace tween {
class Tween;
}

namespace Sewing {

class StarChainCamera : public engine::Component {
public:
    static StarChainCamera* instance() { return instance_.get(); }

    float startOrthoSize = 15.0f;  // orthographic size zoomed out; set at creation
    bool canBeZoom = true;
    float zoom = 3.0f;             // how much the size shrinks when zoomed in
    float zoomDelay = 0.3f;        // seconds of a full zoom in or out
    float moveDelayPerMeter = 1.0f;  // seconds of every follow move
    float zoomMult = 1.0f;

    std::function<void()> onZoomOut;  // run when a zoom-out completes, if set
    engine::Ref<render::Camera> camera;
    std::shared_ptr<tween::Tween> zoomTween;

    float Zoom() const { return zoom * zoomMult; }
    bool IsZoomed() const { return isZoomed_; }
    bool IsZooming() const { return isZooming_; }
    const glm::vec3& Offset() const { return offset_; }

    void ZoomIn(const glm::vec3& position);
    // speedUp halves the time.
    void ZoomOut(bool speedUp);
    void MoveTo(const glm::vec3& position);
    void ResetOffset() { offset_ = glm::vec3(0.0f); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The share of a full zoom still to go times zoomDelay; 0 for a camera that cannot zoom
    // (Zoom() of 0 or less, or not a number).
    float ZoomSeconds(float share) const;
    void StopMovement();
    float Size() const;
    glm::vec3 Position() const;

    static inline engine::Ref<StarChainCamera> instance_;
    bool isZoomed_ = false;
    bool isZooming_ = false;
    glm::vec3 offset_{0.0f};

    BOOST_DESCRIBE_CLASS(StarChainCamera, (), (startOrthoSize, canBeZoom, zoom, zoomDelay, moveDelayPerMeter, zoomMult),
                         (), ())
};

}  // namespace Sewing
