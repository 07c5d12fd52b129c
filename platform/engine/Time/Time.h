#pragma once
// Frame time. Everything is driven by Engine::Step: under a fixed frame step
// (SetFixedFrameDelta, the executable's --fixed-dt) each frame advances the clocks by exactly
// that step, real time included, so runs are deterministic; otherwise the steady clock is read
// and a frame's delta is capped at maximumDeltaTime.
// Inside FixedUpdate (and the fixed-step hooks) time() and deltaTime() read fixedTime() and
// fixedDeltaTime(), as on the phone engine.
#include <cstdint>

namespace engine {

class Time {
public:
    static float time();
    static double timeAsDouble();
    static float deltaTime();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();

    static float timeScale();
    static void SetTimeScale(float scale);  // negative or NaN is taken as 0

    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);  // ignored (logged) unless > 0
    static float fixedTime();
    static std::int64_t fixedStepCount();
    // Fixed steps per frame at most; the rest of a long frame is dropped (default 8).
    static int maxFixedStepsPerFrame();
    static void SetMaxFixedStepsPerFrame(int steps);
    static float maximumDeltaTime();  // 1/3 s
    static bool inFixedStep();

    // Frames begun so far; 1 during the first frame.
    static int frameCount();

    // > 0: fixed frame step in seconds (the test clock); 0 or less: the real clock.
    static void SetFixedFrameDelta(float seconds);
    static float fixedFrameDelta();

private:
    friend class Engine;
    static void Reset();
    // Starts a frame: returns the scaled delta added to time().
    static double BeginFrame();
    static void BeginFixedStep();
    static void EndFixedStep();
};

}  // namespace engine
