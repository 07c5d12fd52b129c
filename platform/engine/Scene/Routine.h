#pragma once
// engine::Routine: the return type of a routine, a C++20 coroutine that runs on the main
// thread, owned by the component that starts it (Component::StartRoutine):
//
//   engine::Routine Blink() {
//       while (true) { Toggle(); co_await engine::WaitSeconds(0.5f); }
//   }
//   ... StartRoutine(Blink());
//
// A routine may also await another routine (`co_await Other();`): the inner one runs at once
// and the outer one continues when it ends. An exception that escapes a routine ends it and is
// logged as an error (an inner routine's exception passes to the routine awaiting it first).
// Write routines as member or free functions: a capturing lambda coroutine would outlive its
// captures.
#include <coroutine>
#include <cstdint>
#include <exception>

namespace engine {

struct RoutineHandle {
    std::uint64_t id = 0;
    bool valid() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }

        std::coroutine_handle<> continuation;  // the routine awaiting this one
        std::exception_ptr exception;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine from inside another one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting);
    void await_resume() const;

    // Hands the coroutine frame over (to the scheduler).
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

}  // namespace engine

#include "platform/engine/Scene/RoutineWait.h"
