/*
 * Scales the step by frame time, so the turning speed does not depend on frame rate.
 */
#include "game/Sewing/Extras/TransformRotator.h"

#include "platform/engine/Time/Time.h"

namespace Brodix {

void TransformRotator::Update() {
    if (engine::Transform* t = target.get()) t->SetEulerAngles(t->eulerAngles() + rotation * engine::Time::deltaTime());
}

}  // namespace Brodix
