/*
 * Runs work on the engine's frame loop in two ways: routines that a caller awaits, and actions
 * queued for a later end of frame. Each Execute form goes through Schedule, which stores the
 * action in one shared Runner, except that a frame count of 0 or less runs at once. EndOfFrame
 * then counts the queue down and runs what is due.
 */
#include "toolkit/core/Time/AsyncUtils.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/RoutineWait.h"
#include "platform/engine/Time/Time.h"
#include "toolkit/core/Build/BuildMode.h"
#include "toolkit/core/Settings/KRTSettings.h"

#include <exception>
#include <vector>

namespace KestruneTools {
namespace {

enum class Clock { Game, Real, Frames };

struct Delayed {
    Clock clock;
    double remaining;  // seconds, or ends of frames
    std::function<void()> action;
};

// The delayed actions of the live engine. A kept object carries the end-of-frame hook, so both
// go when the engine clears its world (a new Engine starts with none pending).
struct Runner {
    engine::Ref<engine::SceneObject> holder;
    std::vector<Delayed> pending;
};

Runner& R() {
    // Never deleted, so the Ref and the pending actions are not destroyed during static
    // destruction at exit.
    static Runner* r = new Runner;
    return *r;
}

// Catches everything, so one throwing action cannot stop EndOfFrame before it has handled the
// others and stored the survivors.
void Run(std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        engine::Log::Error("exception in a delayed action: {0}", e.what());
    } catch (...) {
        engine::Log::Error("unknown exception in a delayed action");
    }
}

void EndOfFrame() {
    Runner& r = R();
    // Actions may schedule more; those wait for a later end of frame.
    std::vector<Delayed> now = std::move(r.pending);
    // A moved-from vector has no guaranteed content, and the actions below may push into this one,
    // so it must start empty.
    r.pending.clear();
    std::vector<Delayed> later;
    for (auto& d : now) {
        if (d.clock == Clock::Game) d.remaining -= engine::Time::deltaTime();
        else if (d.clock == Clock::Real) d.remaining -= engine::Time::unscaledDeltaTime();
        else d.remaining -= 1;
        // The tolerance lets a leftover of rounding count as due. For example 0.05 s with frames
        // of 0.02 s leaves 0.03, 0.01, then -0.01, and runs at the third end of frame.
        if (d.remaining <= 1e-9) Run(d.action);
        else later.push_back(std::move(d));
    }
    // Survivors go before newly scheduled actions, so those due at the same end of frame run in
    // the order they were scheduled.
    later.insert(later.end(), std::make_move_iterator(r.pending.begin()), std::make_move_iterator(r.pending.end()));
    r.pending = std::move(later);
}

void Schedule(Clock clock, double amount, std::function<void()> action) {
    if (!action) return;
    engine::Engine* current = engine::Engine::Current();
    if (!current) {
        engine::Log::Error("AsyncUtils: no running engine; the delayed action is dropped");
        return;
    }
    Runner& r = R();
    // No holder means first use or a cleared world; leftovers of the old world are dropped so they
    // cannot run in the new one.
    if (!r.holder) {
        r.pending.clear();
        engine::SceneObject& holder = engine::SceneObject::Create("AsyncUtils");
        engine::DontDestroyOnLoad(&holder);
        r.holder = &holder;
        current->endOfFrame.Add(r.holder, &EndOfFrame);
    }
    r.pending.push_back({clock, amount, std::move(action)});
}

}  // namespace

engine::Routine AsyncUtils::SecondsWithProgress(float duration, std::function<void(float)> onProgressUpdated,
                                                bool realTime) {
    float elapsed = 0;
    while (elapsed < duration) {
        // Reporting comes before adding the frame's time, which makes the first value 0. With a
        // duration of 1 and frames of 0.4 the calls get 0, 0.4, 0.8 and then 1.
        if (onProgressUpdated) onProgressUpdated(elapsed / duration);
        elapsed += realTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
        co_await engine::EndOfFrame();
    }
    if (onProgressUpdated) onProgressUpdated(1.0f);
}

engine::Routine AsyncUtils::FramesCount(int frames) {
    for (int i = 0; i < frames; ++i) co_await engine::EndOfFrame();
}

engine::Routine AsyncUtils::SimulateInternetDelayIfDebug() {
    if (BuildMode::release()) co_return;
    co_await engine::WaitRealSeconds(KRTSettings::instance().simulatedInternetDelay);
}

void AsyncUtils::ExecuteAfter(float duration, std::function<void()> action) {
    Schedule(Clock::Game, duration, std::move(action));
}

void AsyncUtils::ExecuteAfterRealTime(float duration, std::function<void()> action) {
    Schedule(Clock::Real, duration, std::move(action));
}

void AsyncUtils::ExecuteNextFrame(std::function<void()> action) { Schedule(Clock::Frames, 1, std::move(action)); }

void AsyncUtils::ExecuteAfterFrames(int frames, std::function<void()> action) {
    // Runs inside the call itself, needing no engine; exceptions are still logged by Run.
    if (frames <= 0) {
        if (action) Run(action);
        return;
    }
    Schedule(Clock::Frames, frames, std::move(action));
}

}  // namespace KestruneTools
