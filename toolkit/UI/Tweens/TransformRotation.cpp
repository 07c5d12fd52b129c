/*
 * Each progress call adds angleSpeed times the frame time to the target's local Euler angles,
 * whatever the progress.
 */
#include "toolkit/UI/Tweens/TransformRotation.h"

#include "platform/engine/Time/Time.h"

namespace KestruneTools::UI {

void TransformRotation::OnProgress(float /*progress*/) {
    if (tgt) tgt->SetLocalEulerAngles(tgt->localEulerAngles() + angleSpeed * engine::Time::deltaTime());
}

}  // namespace KestruneTools::UI
