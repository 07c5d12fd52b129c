#pragma once
// The one clock game logic reads, and the one place that sets the engine's time scale:
//   scale = 0 when paused, else DebugSettings.timeSpeed x the game root's timeSpeed.
// Paused means the engine's time scale is exactly 0. time/deltaTime/timeSpeed come from the
// game root (SetClock); without one they read 0, 0 and 1.
//
// The soft changes ramp the scale along a smoothstep over real seconds, one step per frame at
// the end of the frame. They are routines: await them from a routine
// (`co_await GameTime::PauseSoft(1)`) or start them on a component (StartRoutine).
#include "platform/engine/Scene/Object.h"
#include "platform/engine/Scene/Routine.h"
#include "toolkit/core/Time/IGameClock.h"

#include <memory>

namespace KestruneTools {

class GameTime {
public:
    inline static bool IsChangingSoft = false;

    static float time();
    static float deltaTime();
    static float timeSpeed();
    static bool paused();

    static float GetSpeedWithPause(bool pause);
    static void SetPause(bool pause);
    static void Pause() { SetPause(true); }
    static void Unpause() { SetPause(false); }
    // Re-applies the scale after a speed factor changed; a paused game stays paused.
    static void UpdateEngineTimeSpeed();

    static engine::Routine SetPauseSoft(bool pause, float duration);
    static engine::Routine PauseSoft(float duration) { return SetPauseSoft(true, duration); }
    static engine::Routine UnpauseSoft(float duration) { return SetPauseSoft(false, duration); }

    // The game root publishes itself here; it is read only while `owner` lives.
    static void SetClock(const IGameClock* clock, const engine::Object* owner);

private:
    static const IGameClock* Clock();
};

}  // namespace KestruneTools
