/*
 * Computes the engine's time scale from the pause state, the debug speed and the bound clock, and
 * passes on that clock's readings. No separate pause flag is kept: paused() reads the engine's
 * scale, and UpdateEngineTimeSpeed relies on it to keep a paused game at 0.
 */
#include "toolkit/core/Time/GameTime.h"

#include "platform/base/Log.h"
#include "platform/engine/Time/Time.h"
#include "toolkit/core/Time/AsyncUtils.h"
#include "toolkit/core/Time/DebugSettings.h"

#include <algorithm>
#include <functional>

namespace KestruneTools {

namespace {

struct ClockBinding {
    const IGameClock* clock = nullptr;
    std::shared_ptr<const engine::ObjectLife> life;
};

ClockBinding& Binding() {
    static ClockBinding b;
    return b;
}

// Clears the soft-change flag when the ramp ends, also when its routine is stopped early.
struct SoftChangeFlag {
    SoftChangeFlag() { GameTime::IsChangingSoft = true; }
    ~SoftChangeFlag() { GameTime::IsChangingSoft = false; }
    SoftChangeFlag(const SoftChangeFlag&) = delete;
    SoftChangeFlag& operator=(const SoftChangeFlag&) = delete;
};

}  // namespace

const IGameClock* GameTime::Clock() {
    const ClockBinding& b = Binding();
    // The binding shares the owner's life record, so `alive` can be checked after the owner is
    // gone, before the raw clock pointer is used.
    return (b.clock && b.life && b.life->alive) ? b.clock : nullptr;
}

void GameTime::SetClock(const IGameClock* clock, const engine::Object* owner) {
    ClockBinding& b = Binding();
    // A null owner unbinds, whatever clock was passed, since its lifetime could not be checked.
    b.clock = owner ? clock : nullptr;
    b.life = owner ? owner->life() : nullptr;
}

float GameTime::time() {
    const IGameClock* c = Clock();
    return c ? c->time() : 0.0f;
}

float GameTime::deltaTime() {
    const IGameClock* c = Clock();
    return c ? c->deltaTime() : 0.0f;
}

float GameTime::timeSpeed() {
    const IGameClock* c = Clock();
    return c ? c->timeSpeed() : 1.0f;
}

bool GameTime::paused() { return engine::Time::timeScale() == 0.0f; }

float GameTime::GetSpeedWithPause(bool pause) {
    if (pause) return 0.0f;
    return DebugSettings::instance().timeSpeed() * timeSpeed();
}

void GameTime::SetPause(bool pause) {
    if (IsChangingSoft) engine::Log::Error("pause set to {0} while pause was changing soft", pause ? "True" : "False");
    engine::Time::SetTimeScale(GetSpeedWithPause(pause));
}

void GameTime::UpdateEngineTimeSpeed() { engine::Time::SetTimeScale(GetSpeedWithPause(paused())); }

engine::Routine GameTime::SetPauseSoft(bool pause, float duration) {
    const float startSpeed = engine::Time::timeScale();
    const float endSpeed = GetSpeedWithPause(pause);
    if (startSpeed == endSpeed) co_return;
    SoftChangeFlag flag;
    // A named std::function: a lambda converted inside the co_await expression would be a
    // temporary there, which g++ 12 destroys twice.
    const std::function<void(float)> step = [&startSpeed, &endSpeed](float p) {
        p = std::clamp(p, 0.0f, 1.0f);
        // Going from 1 to 0, p = 0.25 gives s = 0.15625 and a scale of 0.84375. At p = 1, s is
        // exactly 1, so the ramp ends on exactly endSpeed, as the test for 0 in paused() needs.
        const float s = 3.0f * p * p - 2.0f * p * p * p;
        engine::Time::SetTimeScale((1.0f - s) * startSpeed + s * endSpeed);
    };
    // Must count real time: when unpausing from scale 0, game time stands still and the ramp would
    // never advance.
    co_await AsyncUtils::SecondsWithProgress(duration, step, true);
}

}  // namespace KestruneTools
