#pragma once
// The view of an ordered-holes level: it zooms in on the next hole of the order while the player
// drags the thread head, follows the order from hole to hole after each capture, zooms out when
// the finger lifts, and zooms out for good once the last hole of the order is captured (then it
// is locked: drags and captures move it no more). It sits on the level's orthographic camera
// object, which it finds at its creation and sets to startOrthoSize.
//
//   zoomed out --drag start--> zooming in --completes--> zoomed in
//        ^                         |                          |
//        +---completes--- zooming out <------drag end---------+
//
// Timing: a zoom takes zoomDelay for the whole way and only the part still to go is timed, so a
// zoom that starts half-way takes half the time; a move to the next hole takes
// moveDelayPerMeter seconds whatever the distance. A capture during a zoom-in stops only the
// zoom's pan. Every movement is a 0-to-1 value tween with the tween system's default easing,
// interpolating linearly between values taken at its start.
//
// Ownership: the tweens are bound to this component and end with it (and so with the level);
// the handlers it adds to the thread head and to the manager are bound to it likewise. An undo
// that frees a hole of the order aims the camera at that hole again and lifts the lock of the
// last hole when it was that hole which was freed.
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

class SewChainManager;
class SewingNeedle1;

class SewChainCamera : public engine::Component {
public:
    static SewChainCamera* instance() { return instance_.get(); }
    static constexpr float kDefaultStartOrthoSize = 15.0f;

    // --- Level template -------------------------------------------------------------------
    float startOrthoSize = kDefaultStartOrthoSize;    // orthographic size when zoomed out
    bool canBeZoom = true;           // cleared for good once the last hole is captured
    float zoom = 6.0f;               // how much the size shrinks when zoomed in
    float zoomDelay = 1.0f;          // seconds of a full zoom in or out
    float moveDelayPerMeter = 3.0f;  // seconds of every move to the next hole
    float zoomMult = 1.0f;           // factor on zoom
    engine::Ref<SewingNeedle1> _needle;  // the thread head (the level's own when not set)

    // --- State ----------------------------------------------------------------------------
    bool IsZoomed() const { return isZoomed_; }
    bool IsZooming() const { return isZooming_; }
    glm::vec3 Offset() const { return offset_; }
    float Zoom() const { return zoom * zoomMult; }
    int holeIndex = 1;                 // index in the order of the hole the camera aims at
    std::function<void()> onZoomOut;  // run when a zoom-out completes, if set
    engine::Ref<render::Camera> camera;
    std::shared_ptr<tween::Tween> zoomTween;
    std::shared_ptr<tween::Tween> moveTween;
    bool dragged() const { return dragged_; }

    void ZoomIn(const glm::vec3& position);
    void ZoomOut(bool speedUp);
    void MoveTo(const glm::vec3& position);
    // The hole of the order at holeIndex; past the order, the thread head's thread point.
    glm::vec3 GetNextPointPosition() const;
    void ResetOffset() { offset_ = glm::vec3(0.0f); }

    // Seconds a zoom in / out started now would take (both are 0 for a zoom already done).
    float ZoomInDuration() const;
    float ZoomOutDuration(bool speedUp) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnBeginDrag();
    void OnEndDrag();
    void StopTweens();
    float CurrentSize() const;
    void SetSize(float size);

    static inline engine::Ref<SewChainCamera> instance_;

    bool isZoomed_ = false;
    bool isZooming_ = false;
    bool dragged_ = false;
    bool lockedByLastHole_ = false;
    glm::vec3 offset_{0.0f};
    engine::Ref<SewChainManager> manager_;

    BOOST_DESCRIBE_CLASS(SewChainCamera, (),
                         (startOrthoSize, canBeZoom, zoom, zoomDelay, moveDelayPerMeter, zoomMult, _needle), (), ())
};

}  // namespace Sewing
