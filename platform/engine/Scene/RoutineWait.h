#pragma once
// What a routine can wait for. Every wait resumes in a later frame than the one it was awaited
// in (never the same frame), except EndOfFrame (this frame's end, or the next frame's when
// awaited during the end-of-frame phase) and NextFixedStep (right after the next fixed step's
// FixedUpdates and physics, which may come in the next frame's fixed phase).
//  - WaitSeconds(s): game time (scaled); stalls while the time scale is 0.
//  - WaitRealSeconds(s): unscaled time (the test clock's under a fixed frame step).
//  - NextFrame(): the next frame's routine phase (after Update).
//  - WaitUntil(f) / WaitWhile(f): checked in each later frame's routine phase.
// Awaiting any of these outside a routine started by Component::StartRoutine is an error.
#include <cstdint>
#include <coroutine>
#include <functional>

namespace engine {

class RoutineWait {
public:
    enum class Kind { GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until, While, FixedStep };

    RoutineWait(Kind kind, double seconds = 0, std::function<bool()> predicate = {})
        : kind_(kind), seconds_(seconds), predicate_(std::move(predicate)) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}

    Kind kind() const { return kind_; }

private:
    friend class RoutineScheduler;
    Kind kind_;
    double seconds_;
    std::function<bool()> predicate_;
    // Filled when awaited.
    double deadline_ = 0;
    int frame_ = 0;
    std::int64_t fixedStep_ = 0;
};

inline RoutineWait WaitSeconds(float seconds) { return {RoutineWait::Kind::GameSeconds, seconds}; }
inline RoutineWait WaitRealSeconds(float seconds) { return {RoutineWait::Kind::RealSeconds, seconds}; }
inline RoutineWait NextFrame() { return {RoutineWait::Kind::NextFrame}; }
inline RoutineWait EndOfFrame() { return {RoutineWait::Kind::EndOfFrame}; }
inline RoutineWait NextFixedStep() { return {RoutineWait::Kind::FixedStep}; }
inline RoutineWait WaitUntil(std::function<bool()> condition) {
    return {RoutineWait::Kind::Until, 0, std::move(condition)};
}
inline RoutineWait WaitWhile(std::function<bool()> condition) {
    return {RoutineWait::Kind::While, 0, std::move(condition)};
}

}  // namespace engine
