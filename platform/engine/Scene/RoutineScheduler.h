#pragma once
// Internal: keeps the running routines and resumes them in the engine's frame phases.
// Components start and stop routines through Component::StartRoutine/StopRoutine.
#include "platform/engine/Scene/Routine.h"

namespace engine {

class Component;

class RoutineScheduler {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void Stop(RoutineHandle handle);
    static void StopAll(const Component* owner);
    static bool IsRunning(RoutineHandle handle);
    static int runningCount();

    // Frame phases.
    static void RunFramePhase();
    static void RunEndOfFramePhase();
    static void RunFixedStepPhase();

    static void Reset();

    struct Task;  // internal

private:
    friend class RoutineWait;
    friend class Routine;
    static Task* Current();
    static void Resume(Task& task);
    static void Sweep();
    template <class Ready>
    static void RunPhase(Ready ready);
};

}  // namespace engine
