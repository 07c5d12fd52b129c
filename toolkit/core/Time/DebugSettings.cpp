/*
 * Stores a changed debug speed before GameTime, which reads it back, recomputes the engine scale.
 */
#include "toolkit/core/Time/DebugSettings.h"

#include "toolkit/core/Time/GameTime.h"

namespace KestruneTools {

void DebugSettings::SetTimeSpeed(float value) {
    if (value == _timeSpeed) return;
    _timeSpeed = value;
    GameTime::UpdateEngineTimeSpeed();
}

}  // namespace KestruneTools
