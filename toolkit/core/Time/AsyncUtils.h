#pragma once
// Awaitable steps on the frame loop and fire-and-forget delayed actions. The awaitable steps
// are routines: await them from a routine that a component started
// (co_await AsyncUtils::SecondsWithProgress(1, onProgress)). Pass the callback as a named
// std::function: g++ 12 destroys class-type temporaries made inside a co_await expression twice.
// The fire-and-forget forms run
// their action at the end of a frame, after all per-frame work and drawing; an exception from
// the action is logged. Main thread only.
#include "platform/engine/Scene/Routine.h"

#include <functional>

namespace KestruneTools {

class AsyncUtils {
public:
    // Progress 0 during the call, then at each end of frame elapsed / duration, and exactly 1 as
    // the last call, once `duration` seconds have passed (game time, or real time when
    // `realTime`). A duration of 0 or less (or NaN) gives the single call with 1.
    static engine::Routine SecondsWithProgress(float duration, std::function<void(float)> onProgressUpdated,
                                               bool realTime = false);
    // Completes after `frames` ends of frames; at once for 0 or less.
    static engine::Routine FramesCount(int frames);
    // Outside Release builds waits KRTSettings' simulatedInternetDelay real seconds.
    static engine::Routine SimulateInternetDelayIfDebug();

    static void ExecuteAfter(float duration, std::function<void()> action);
    static void ExecuteAfterRealTime(float duration, std::function<void()> action);
    static void ExecuteNextFrame(std::function<void()> action);
    static void ExecuteAfterFrames(int frames, std::function<void()> action);
};

}  // namespace KestruneTools
