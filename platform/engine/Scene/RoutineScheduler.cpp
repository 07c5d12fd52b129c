/*
 * Drives coroutines from the frame loop. Start takes over a coroutine frame as a Task and runs it
 * to its first wait; awaiting a RoutineWait stores that wait and the suspended coroutine in the
 * current Task. Each phase then tests the stored waits and resumes the tasks whose wait is met.
 * Stopping only marks a task, and Sweep frees marked tasks once no phase or resume is in progress.
 * All of this shares one state without a lock, so it belongs to a single thread.
 */
#include "platform/engine/Scene/RoutineScheduler.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"

#include <exception>
#include <memory>
#include <vector>

namespace engine {

struct RoutineScheduler::Task {
    std::uint64_t id = 0;
    Ref<Component> owner;
    // Only compared by address in StopAll, never dereferenced.
    const Component* ownerKey = nullptr;
    // A copy, so errors can still name the owner after it is gone.
    std::string ownerName;
    Routine::Handle root;
    std::coroutine_handle<> leaf;  // the coroutine to resume (innermost awaiting one)
    RoutineWait* wait = nullptr;
    bool running = false;
    bool stopped = false;
    bool inEndOfFrame = false;

    ~Task() {
        // The task owns the outermost frame. An inner routine held in that frame, such as the
        // temporary in a co_await, is destroyed along with it.
        if (root) root.destroy();
    }
};

namespace {
struct State {
    std::vector<std::unique_ptr<RoutineScheduler::Task>> tasks;
    RoutineScheduler::Task* current = nullptr;
    std::uint64_t nextId = 0;
    int depth = 0;  // phases and resumes in progress
    bool inEndOfFrame = false;
};
// Never destroyed: components torn down at exit still stop their routines here.
State& S() {
    static State* s = new State;
    return *s;
}
}  // namespace

RoutineScheduler::Task* RoutineScheduler::Current() { return S().current; }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    State& s = S();
    auto task = std::make_unique<Task>();
    // Ids start at 1, which keeps 0 for the invalid handle returned for an empty routine.
    task->id = ++s.nextId;
    task->owner = Ref<Component>(&owner);
    task->ownerKey = &owner;
    task->ownerName = owner.name();
    task->root = h;
    task->leaf = h;
    Task& t = *task;
    s.tasks.push_back(std::move(task));
    // Copied out before Resume and Sweep, since a routine that ends without waiting is already
    // freed when Start returns.
    RoutineHandle handle{t.id};
    Resume(t);
    Sweep();
    return handle;
}

void RoutineScheduler::Resume(Task& t) {
    State& s = S();
    // Cleared so that a wait still null after the resume shows that the routine suspended on
    // something else.
    t.wait = nullptr;
    t.running = true;
    // A routine may start another one, which nests Resume; the outer task has to become current
    // again afterwards.
    Task* previous = s.current;
    s.current = &t;
    ++s.depth;
    t.leaf.resume();
    --s.depth;
    s.current = previous;
    t.running = false;
    // Only the root needs checking: an inner routine's exception is rethrown in the routine
    // awaiting it and reaches the root if nobody catches it.
    if (t.root.done()) {
        if (auto ex = t.root.promise().exception) {
            try {
                std::rethrow_exception(ex);
            } catch (const std::exception& e) {
                Log::Error("exception in a routine of '{0}': {1}", t.ownerName, e.what());
            } catch (...) {
                Log::Error("unknown exception in a routine of '{0}'", t.ownerName);
            }
        }
        t.stopped = true;
    } else if (!t.wait && !t.stopped) {
        Log::Error("a routine of '{0}' awaited something that is not a routine wait; it is ended", t.ownerName);
        t.stopped = true;
    }
}

void RoutineScheduler::Sweep() {
    State& s = S();
    // RunPhase walks the list by index and Resume holds a reference to a task, so nothing may be
    // removed while either is active. The outermost call sweeps later.
    if (s.depth > 0) return;
    std::vector<std::unique_ptr<Task>> keep, dead;
    // A running task is kept even when stopped, because its frame cannot be destroyed while it
    // executes.
    for (auto& t : s.tasks) (t->stopped && !t->running ? dead : keep).push_back(std::move(t));
    s.tasks = std::move(keep);
    // Destroying a coroutine frame runs destructors of its locals, which may stop routines.
    ++s.depth;
    dead.clear();
    --s.depth;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& t : S().tasks) {
        // A routine that stops itself runs on to its next suspension; IsRunning already answers
        // false by then.
        if (t->id == handle.id) t->stopped = true;
    }
    Sweep();
}

void RoutineScheduler::StopAll(const Component* owner) {
    State& s = S();
    bool any = false;
    for (auto& t : s.tasks) {
        if (t->ownerKey == owner && !t->stopped) {
            t->stopped = true;
            any = true;
        }
    }
    if (any) Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) {
    for (auto& t : S().tasks) {
        if (t->id == handle.id) return !t->stopped;
    }
    return false;
}

int RoutineScheduler::runningCount() {
    int n = 0;
    for (auto& t : S().tasks) n += t->stopped ? 0 : 1;
    return n;
}

template <class Ready>
void RoutineScheduler::RunPhase(Ready ready) {
    State& s = S();
    ++s.depth;
    const std::size_t n = s.tasks.size();  // routines started meanwhile wait for a later pass
    for (std::size_t i = 0; i < n; ++i) {
        // The reference stays valid when a resumed routine starts others: the vector may grow, but
        // each Task stays at its own heap address.
        Task& t = *s.tasks[i];
        if (t.stopped || t.running || !t.wait) continue;
        if (!t.owner) {
            t.stopped = true;
            continue;
        }
        bool go = false;
        try {
            go = ready(*t.wait);
        } catch (const std::exception& e) {
            Log::Error("exception in a routine condition of '{0}': {1}", t.ownerName, e.what());
            t.stopped = true;
        } catch (...) {
            Log::Error("unknown exception in a routine condition of '{0}'", t.ownerName);
            t.stopped = true;
        }
        // The condition may itself have stopped this routine, so the mark is tested again.
        if (go && !t.stopped) Resume(t);
    }
    --s.depth;
    Sweep();
}

void RoutineScheduler::RunFramePhase() {
    const int frame = Time::frameCount();
    RunPhase([frame](RoutineWait& w) {
        // For example, a 0.5 second wait awaited in frame 100 at time 10.0 has deadline 10.5 and
        // resumes in the first frame after 100 whose time is at least 10.5.
        if (frame <= w.frame_) return false;
        switch (w.kind_) {
            case RoutineWait::Kind::GameSeconds: return Time::timeAsDouble() >= w.deadline_;
            case RoutineWait::Kind::RealSeconds: return Time::unscaledTimeAsDouble() >= w.deadline_;
            case RoutineWait::Kind::NextFrame: return true;
            // An empty predicate counts as met, here and for While, so such a wait lasts only
            // until the next frame.
            case RoutineWait::Kind::Until: return !w.predicate_ || w.predicate_();
            case RoutineWait::Kind::While: return !w.predicate_ || !w.predicate_();
            default: return false;
        }
    });
}

void RoutineScheduler::RunEndOfFramePhase() {
    const int frame = Time::frameCount();
    // Read by RoutineWait::await_suspend when a routine resumed in this phase waits for the end of
    // frame again.
    S().inEndOfFrame = true;
    RunPhase([frame](RoutineWait& w) { return w.kind_ == RoutineWait::Kind::EndOfFrame && frame >= w.frame_; });
    S().inEndOfFrame = false;
}

void RoutineScheduler::RunFixedStepPhase() {
    const std::int64_t step = Time::fixedStepCount();
    RunPhase([step](RoutineWait& w) { return w.kind_ == RoutineWait::Kind::FixedStep && step > w.fixedStep_; });
}

// nextId is left alone, so a handle from before the reset cannot match a routine started after it.
void RoutineScheduler::Reset() {
    State& s = S();
    for (auto& t : s.tasks) t->stopped = true;
    s.tasks.clear();
    s.current = nullptr;
    s.depth = 0;
}

// --- RoutineWait and Routine ---

void RoutineWait::await_suspend(std::coroutine_handle<> h) {
    RoutineScheduler::Task* t = RoutineScheduler::Current();
    if (!t) {
        Log::Error("a routine wait was awaited outside a running routine; it will never resume");
        return;
    }
    t->leaf = h;
    // A pointer, not a copy: the wait must live until the routine resumes. A temporary in the
    // co_await expression does, as it is part of the coroutine frame.
    t->wait = this;
    frame_ = Time::frameCount();
    fixedStep_ = Time::fixedStepCount();
    if (kind_ == Kind::GameSeconds) deadline_ = Time::timeAsDouble() + seconds_;
    if (kind_ == Kind::RealSeconds) deadline_ = Time::unscaledTimeAsDouble() + seconds_;
    // Awaited in frame 7 before the phase, this keeps 7 and resumes at that frame's end; awaited
    // during the phase, it becomes 8.
    if (kind_ == Kind::EndOfFrame) frame_ = S().inEndOfFrame ? frame_ + 1 : frame_;
}

// Passes control straight to the awaiting routine, or back to Resume when there is none. The
// finished frame stays suspended, so its exception can still be read until the owner destroys it.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    if (auto next = h.promise().continuation) {
        if (RoutineScheduler::Task* t = RoutineScheduler::Current()) t->leaf = next;
        return next;
    }
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> awaiting) {
    // FinalAwaiter reads this to find its way back to the outer routine.
    handle_.promise().continuation = awaiting;
    if (RoutineScheduler::Task* t = RoutineScheduler::Current()) t->leaf = handle_;
    return handle_;  // run the inner routine now
}

void Routine::await_resume() const {
    if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

}  // namespace engine
