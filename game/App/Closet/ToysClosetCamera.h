#pragma once
// The closet camera that the player drags up and down the shelf. Each frame, unless locked:
//  - a press not over the interface starts tracking (onBeginDrag runs, an animated move and a
//    fling stop); once the pointer is more than `threshold` pixels above or below the press
//    point the drag is on and the camera height follows it (`speed` world units per 100
//    pixels, dragging down raises the camera);
//  - on release, when the pointer moved more than `minInertiaThreshold` pixels vertically in
//    the last frame, a fling starts, its speed limited to +-`maxInertiaSpeed`, and loses
//    `inertiaSpeedDec` per frame until it is 0.05 or less;
//  - the height always stays within [minPos, minPos + maxPos]; minPos and maxPos start at the
//    creation height and 0, and the closet sets maxPos as floors are added.
// MoveToFloor moves (animated) or jumps (forced) to the middle of a floor; the closet's floor
// height comes from the closet host. The move tween is bound to this component and ends with it.
// The instance is the closet camera created last.
#include "platform/engine/Scene/Event.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/render/Camera.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>

namespace Brodix {

class ToysClosetCamera : public KestruneTools::ComponentHasInstance<ToysClosetCamera> {
public:
    // Values of the template.
    engine::Ref<render::Camera> camera;  // found on its own object at creation
    float threshold = 3.0f;              // pixels of vertical movement before a drag starts
    float speed = 1.0f;                  // world units per 100 pixels of drag
    float minInertiaThreshold = 5.0f;    // pixels moved in the last frame needed for a fling
    float inertiaSpeed = 1.0f;           // fling factor
    float inertiaSpeedDec = 0.01f;       // fling decay per frame
    float maxInertiaSpeed = 5.0f;        // fling speed limit (world units per second)
    float moveDuration = 1.0f;           // seconds of an animated move to a floor
    tween::Ease moveEase = tween::Ease::OutCubic;

    // Run when a press starts a possible drag.
    std::function<void()> onBeginDrag;

    // State others read and set.
    bool IsDrag = false;         // the pointer moves the camera now
    bool isLocked = false;       // input is ignored
    bool isDragBeginned = false; // a press is being tracked
    glm::vec2 startMousePos{0.0f};
    glm::vec2 lastMousePos{0.0f};
    glm::vec3 startPos{0.0f};
    float minPos = 0.0f;         // lowest height (the creation height)
    float maxPos = 0.0f;         // scroll range above minPos
    bool isInertiaMove = false;
    float inertia = 0.0f;
    float inertiaSign = 0.0f;
    tween::TweenPtr moveTween;

    // The floor the camera height lies on: floor(height / floor height); 0 without a host or
    // with a floor height of 0.
    int CurrentFloorIndex() const;
    // At once when already on that floor; else stops a move, the drag and the fling and goes
    // to max(minPos, floorHeight * floorIndex + floorHeight / 2): jumping when forced (no
    // completion then), else over moveDuration with moveEase, then onMoveComplete.
    void MoveToFloor(int floorIndex, bool forced, std::function<void()> onMoveComplete = {});

    void SetMaxPos(float value) { maxPos = value; }
    void Block() { isLocked = true; }
    void Unblock() { isLocked = false; }
    // Drag and fling flags off.
    void Reset();
    // Also stops an animated move and the fling speed.
    void Stop();
    bool PointIsOverUI() const;

    float height() const;
    void SetHeight(float y);

protected:
    void Awake() override;
    void Update() override;

private:
    float FloorHeight() const;

    BOOST_DESCRIBE_CLASS(ToysClosetCamera, (),
                         (threshold, speed, minInertiaThreshold, inertiaSpeed, inertiaSpeedDec, maxInertiaSpeed,
                          moveDuration, moveEase),
                         (), ())
};

}  // namespace Brodix
