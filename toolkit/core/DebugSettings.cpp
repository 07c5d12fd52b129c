/*
 * Stores a changed time speed, then has GameTime update the engine; equal values do nothing.
 */
#include "toolkit/core/DebugSettings.h"

#include "toolkit/core/GameTime.h"

namespace KestruneTools {

void DebugSettings::SetTimeSpeed(float value) {
    if (value == _timeSpeed) return;
    _timeSpeed = value;
    GameTime::UpdateEngineTimeSpeed();
}

}  // namespace KestruneTools
