/*
 * Turns pointer input into the closet camera's height and moves the camera to a floor on request.
 * Update acts on one of three states per frame: a tracked press, a new press, or a fling left by
 * the last release, and then clamps the height. Awake fixes the lower limit that this clamp uses.
 * MoveToFloor hands the height to a tween, so it first goes through Stop, and a new press kills
 * that tween, which keeps drag, fling and tween from writing the height against each other.
 */
#include "game/App/Closet/ToysClosetCamera.h"

#include "game/App/Closet/ClosetPointer.h"
#include "game/App/Closet/IToysClosetHost.h"
#include "game/Sewing/Host/MouseTouchUtils.h"
#include "platform/engine/Time/Time.h"
#include "platform/tween/TargetTweens.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Brodix {

void ToysClosetCamera::Awake() {
    ComponentHasInstance::Awake();
    camera = GetComponent<render::Camera>();
    minPos = height();
    maxPos = 0.0f;
}

float ToysClosetCamera::height() const { return transform().position().y; }

void ToysClosetCamera::SetHeight(float y) {
    glm::vec3 p = transform().position();
    p.y = y;
    transform().SetPosition(p);
}

float ToysClosetCamera::FloorHeight() const {
    const IToysClosetHost* host = IToysClosetHost::current();
    return host ? host->FloorHeight() : 0.0f;
}

bool ToysClosetCamera::PointIsOverUI() const { return MouseTouchUtils::PointIsOverUI(); }

void ToysClosetCamera::Update() {
    // Locking freezes the state rather than clearing it: a tracked press or fling resumes on
    // unlock, and the final clamp is skipped too.
    if (isLocked) return;
    const ClosetPointer pointer = ClosetPointer::Read();
    if (isDragBeginned) {
        if (pointer.held) {
            lastMousePos = pointer.position;
            // Once set, the drag lasts until release, so moving back inside the threshold still
            // moves the camera.
            if (std::abs(pointer.position.y - startMousePos.y) > threshold) IsDrag = true;
            // Measured from the press point, not added up per frame: start height 2, press at y
            // 500 and pointer at y 300 give 2 + 200 * 0.01 = 4 at speed 1.
            if (IsDrag) SetHeight(startPos.y + (startMousePos.y - pointer.position.y) * speed * 0.01f);
        } else {
            // Released (or the pointer went away): the tracking and the drag end; a quick last
            // frame flings the camera on.
            isDragBeginned = false;
            IsDrag = false;
            // If the pointer vanished without a release, this makes the last move 0, so no fling
            // starts.
            const glm::vec2 releasePos = pointer.released ? pointer.position : lastMousePos;
            const float lastMove = lastMousePos.y - releasePos.y;
            if (std::abs(lastMove) > minInertiaThreshold) {
                // With the default values a last move of 8 pixels gives 8, limited to 5, stored as
                // inertia 5 and sign 1.
                const float v = std::clamp(speed * inertiaSpeed * lastMove, -maxInertiaSpeed, maxInertiaSpeed);
                inertia = std::abs(v);
                inertiaSign = v < 0.0f ? -1.0f : 1.0f;
                isInertiaMove = true;
            }
        }
    } else if (pointer.pressed && !PointIsOverUI()) {
        if (onBeginDrag) onBeginDrag();
        if (moveTween) moveTween->Kill();
        startMousePos = pointer.position;
        lastMousePos = pointer.position;
        // Read after the callback and the kill, so the drag starts from wherever those left the
        // camera.
        startPos = transform().position();
        isDragBeginned = true;
        IsDrag = false;
        isInertiaMove = false;
        inertia = 0.0f;
    } else if (isInertiaMove) {
        SetHeight(height() + inertiaSign * inertia * engine::Time::deltaTime());
        // Taken off per update, not per second: from 5 in steps of 0.01 the fling lasts about 495
        // updates.
        inertia -= inertiaSpeedDec;
        if (inertia <= 0.05f) {
            inertia = 0.0f;
            isInertiaMove = false;
        }
    }
    // Runs after every branch, so it also bounds tweened heights and a changed maxPos. The inner
    // max keeps the upper bound from falling below the lower one, which std::clamp requires.
    SetHeight(std::clamp(height(), minPos, minPos + std::max(0.0f, maxPos)));
}

int ToysClosetCamera::CurrentFloorIndex() const {
    const float floorHeight = FloorHeight();
    // Written as a negation so that NaN also ends here, before the division.
    if (!(floorHeight > 0.0f)) return 0;
    const double index = std::floor(static_cast<double>(height()) / floorHeight);
    // Converting a double outside the int range is undefined, so such values, and NaN, answer
    // floor 0.
    if (!(index >= std::numeric_limits<int>::min() && index <= std::numeric_limits<int>::max())) return 0;
    return static_cast<int>(index);
}

void ToysClosetCamera::MoveToFloor(int floorIndex, bool forced, std::function<void()> onMoveComplete) {
    if (CurrentFloorIndex() == floorIndex) {
        if (onMoveComplete) onMoveComplete();
        return;
    }
    Stop();
    const float floorHeight = FloorHeight();
    // With floor height 3, floor 2 gives 2 * 3 + 1.5 = 7.5, which CurrentFloorIndex maps back to
    // 2.
    const float target = std::max(minPos, floorHeight * static_cast<float>(floorIndex) + floorHeight / 2.0f);
    if (forced) {
        SetHeight(target);
        return;
    }
    glm::vec3 end = transform().position();
    end.y = target;
    auto move = tween::TargetTweens::Move(transform(), end, moveDuration);
    move->SetEase(moveEase);
    if (onMoveComplete) move->OnComplete(std::move(onMoveComplete));
    moveTween = move;
}

void ToysClosetCamera::Reset() {
    IsDrag = false;
    isDragBeginned = false;
    isInertiaMove = false;
}

void ToysClosetCamera::Stop() {
    Reset();
    if (moveTween) moveTween->Kill();
    inertia = 0.0f;
}

}  // namespace Brodix
