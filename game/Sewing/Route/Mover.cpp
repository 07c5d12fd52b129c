/*
 * Steps an object along a straight line towards a route position, which is the transform's
 * position minus `_offset`. Move is a per-frame call: it reads the position back from the
 * transform, writes the new one and raises OnEndOfRoad once the target is reached.
 */
#include "game/Sewing/Route/Mover.h"

#include "platform/engine/Time/Time.h"

#include <glm/geometric.hpp>

namespace Brodix {

namespace {
// Within this distance of its target the mover has arrived.
constexpr float kArrived = 0.001f;
}  // namespace

glm::vec3 Mover::Position() {
    _position = transform().position() - _offset;
    return _position;
}

void Mover::SetPosition(const glm::vec3& routePosition) {
    _position = routePosition;
    transform().SetPosition(routePosition + _offset);
}

glm::quat Mover::Rotation() {
    _rotation = transform().rotation();
    return _rotation;
}

void Mover::SetRotation(const glm::quat& rotation) {
    _rotation = rotation;
    transform().SetRotation(rotation);
}

void Mover::Move(const glm::vec3& target) {
    if (_stop) return;
    const glm::vec3 p = Position();
    const glm::vec3 d = target - p;
    const float remaining = glm::length(d);
    const float step = _speedMove * engine::Time::deltaTime();
    // At speed 10 and a 0.02 s frame the step is 0.2, so a remaining 0.15 lands exactly on the
    // target.
    SetPosition(remaining <= step || remaining == 0.0f ? target : p + d / remaining * step);
    if (glm::distance(Position(), target) <= kArrived) OnEndOfRoad.Invoke();
}

}  // namespace Brodix
