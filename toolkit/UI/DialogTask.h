#pragma once
// The answer of a waiting dialog (a yes/no question, an emulated native window), in flight.
// It completes on the main thread at the end of the frame in which the dialog went away; a
// failure inside the dialog (no window to show, a template missing) completes it at once
// with the error. In a routine:
//   DialogTask task = YesNoWindow::Show("Leave the level?", tmpl);
//   co_await task.Wait();
//   if (task.result()) ...
// Copies share one state. Main thread only.
#include "platform/engine/Scene/RoutineWait.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace KestruneTools::UI {

class DialogTask {
public:
    // Whether the answer (or the failure) is in.
    bool done() const { return state_->done; }
    bool failed() const { return state_->error != nullptr; }
    // The answer; false while not done; rethrows the failure of a failed task.
    bool result() const;
    // Resumes a routine once done (checked in each later frame's routine phase).
    engine::RoutineWait Wait() const;

    // A task still waiting; Complete or Fail ends it (only the first end counts).
    static DialogTask Pending();
    static DialogTask Failed(const std::string& message);
    void Complete(bool answer) const;
    void Fail(std::exception_ptr error) const;
    // At the end of every frame from this one on, while stillOpen() holds, waits one more
    // frame; then completes with answer(). An exception from either fails the task.
    void CompleteWhenClosed(std::function<bool()> stillOpen, std::function<bool()> answer) const;

private:
    struct State {
        bool done = false;
        bool answer = false;
        std::exception_ptr error;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace KestruneTools::UI
