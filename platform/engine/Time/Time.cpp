/*
 * Holds the engine's clocks in one shared State. BeginFrame advances the frame clocks, scaled and
 * unscaled, from either the steady clock or a fixed frame step. BeginFixedStep and EndFixedStep
 * bracket a fixed step, and between them time() and deltaTime() answer from the fixed clock
 * instead.
 */
#include "platform/engine/Time/Time.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {
namespace {
using Clock = std::chrono::steady_clock;

// Sums are kept in double so that small deltas still count after a long run; the float getters
// narrow only the result.
struct State {
    double time = 0, delta = 0, unscaledTime = 0, unscaledDelta = 0;
    double timeScale = 1;
    double fixedDelta = 0.02;
    std::int64_t fixedSteps = 0;
    int maxFixedSteps = 8;
    int frameCount = 0;
    double fixedFrameDelta = 0;
    bool inFixed = false;
    Clock::time_point start = Clock::now();
    // Must stay declared after start, since members are initialized in declaration order.
    Clock::time_point lastFrame = start;
    bool clockStarted = false;
};
// Never destroyed (like every engine state): objects torn down during exit may still reach it,
// whatever order the other statics go in.
State& S() {
    static State* s = new State;
    return *s;
}
constexpr double kMaximumDelta = 1.0 / 3.0;
}  // namespace

float Time::time() { return static_cast<float>(inFixedStep() ? S().fixedSteps * S().fixedDelta : S().time); }
double Time::timeAsDouble() { return S().time; }
float Time::deltaTime() { return static_cast<float>(inFixedStep() ? S().fixedDelta : S().delta); }
float Time::unscaledTime() { return static_cast<float>(S().unscaledTime); }
double Time::unscaledTimeAsDouble() { return S().unscaledTime; }
float Time::unscaledDeltaTime() { return static_cast<float>(S().unscaledDelta); }

float Time::realtimeSinceStartup() {
    State& s = S();
    // Under a fixed frame step the summed frame time stands in for the real clock, so the result
    // is repeatable and stays constant within a frame.
    if (s.fixedFrameDelta > 0) return static_cast<float>(s.unscaledTime);
    return std::chrono::duration<float>(Clock::now() - s.start).count();
}

float Time::timeScale() { return static_cast<float>(S().timeScale); }
void Time::SetTimeScale(float scale) { S().timeScale = (std::isnan(scale) || scale < 0) ? 0.0 : scale; }

float Time::fixedDeltaTime() { return static_cast<float>(S().fixedDelta); }
void Time::SetFixedDeltaTime(float seconds) {
    // Written as a negated comparison so that NaN is refused as well; seconds <= 0 would let it
    // through.
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        Log::Error("fixed delta time must be above 0 (got {0})", seconds);
        return;
    }
    S().fixedDelta = seconds;
}
float Time::fixedTime() { return static_cast<float>(S().fixedSteps * S().fixedDelta); }
std::int64_t Time::fixedStepCount() { return S().fixedSteps; }
int Time::maxFixedStepsPerFrame() { return S().maxFixedSteps; }
void Time::SetMaxFixedStepsPerFrame(int steps) { S().maxFixedSteps = std::max(1, steps); }
float Time::maximumDeltaTime() { return static_cast<float>(kMaximumDelta); }
bool Time::inFixedStep() { return S().inFixed; }
int Time::frameCount() { return S().frameCount; }

void Time::SetFixedFrameDelta(float seconds) {
    S().fixedFrameDelta = (std::isfinite(seconds) && seconds > 0) ? seconds : 0.0;
}
float Time::fixedFrameDelta() { return static_cast<float>(S().fixedFrameDelta); }

void Time::Reset() {
    const double fixedFrame = S().fixedFrameDelta;  // the executable's choice outlives a reset
    // The new State takes a fresh start time and clears clockStarted, so the next frame on the
    // real clock has a delta of 0.
    S() = State{};
    S().fixedFrameDelta = fixedFrame;
}

double Time::BeginFrame() {
    State& s = S();
    double raw;
    if (s.fixedFrameDelta > 0) {
        raw = s.fixedFrameDelta;
    } else {
        const auto now = Clock::now();
        // The first frame has no predecessor to measure from, so it gets 0 instead of the time
        // spent starting up.
        raw = s.clockStarted ? std::chrono::duration<double>(now - s.lastFrame).count() : 0.0;
        s.clockStarted = true;
        s.lastFrame = now;
        // After a stall of 2 s the frame counts as 1/3 s, and unscaledTime loses the rest too. A
        // fixed frame step is not capped.
        raw = std::clamp(raw, 0.0, kMaximumDelta);
    }
    ++s.frameCount;
    s.unscaledDelta = raw;
    s.unscaledTime += raw;
    // A raw delta of 0.1 at a time scale of 0.5 adds 0.1 to unscaledTime and 0.05 to time.
    s.delta = raw * s.timeScale;
    s.time += s.delta;
    return s.delta;
}

void Time::BeginFixedStep() {
    // Counted before the step's code runs, so with the default delta the first step sees a
    // fixedTime of 0.02, not 0.
    ++S().fixedSteps;
    S().inFixed = true;
}

void Time::EndFixedStep() { S().inFixed = false; }

}  // namespace engine
