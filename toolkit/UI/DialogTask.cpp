/*
 * Carries a dialog's outcome in a state shared between copies of a task. The caller waits and then
 * reads the result, while the dialog side ends the task through Complete or Fail.
 * CompleteWhenClosed does the latter with a check that reschedules itself until the dialog is
 * closed.
 */
#include "toolkit/UI/DialogTask.h"

#include "toolkit/core/Time/AsyncUtils.h"

#include <stdexcept>
#include <utility>

namespace KestruneTools::UI {

bool DialogTask::result() const {
    // Tested before done, because Fail sets done as well and leaves the answer false; a failure
    // would otherwise read as "no".
    if (state_->error) std::rethrow_exception(state_->error);
    return state_->done && state_->answer;
}

engine::RoutineWait DialogTask::Wait() const {
    // The lambda holds the shared state itself, so the wait outlives the DialogTask it was made
    // from.
    return engine::WaitUntil([state = state_] { return state->done; });
}

DialogTask DialogTask::Pending() { return DialogTask(); }

DialogTask DialogTask::Failed(const std::string& message) {
    DialogTask task;
    task.Fail(std::make_exception_ptr(std::runtime_error(message)));
    return task;
}

void DialogTask::Complete(bool answer) const {
    if (state_->done) return;
    state_->done = true;
    state_->answer = answer;
}

void DialogTask::Fail(std::exception_ptr error) const {
    if (state_->done) return;
    state_->done = true;
    state_->error = std::move(error);
}

namespace {

// One end-of-frame check; schedules the next while the dialog is open.
void CheckAtEndOfFrame(DialogTask task, std::function<bool()> stillOpen, std::function<bool()> answer) {
    // Another holder of the task may have ended it since the last check; polling then stops
    // without calling either function.
    if (task.done()) return;
    try {
        if (stillOpen()) {
            AsyncUtils::ExecuteNextFrame([task, stillOpen = std::move(stillOpen), answer = std::move(answer)]() mutable {
                CheckAtEndOfFrame(task, std::move(stillOpen), std::move(answer));
            });
            return;
        }
        task.Complete(answer());
    } catch (...) {
        task.Fail(std::current_exception());
    }
}

}  // namespace

void DialogTask::CompleteWhenClosed(std::function<bool()> stillOpen, std::function<bool()> answer) const {
    AsyncUtils::ExecuteNextFrame([task = *this, stillOpen = std::move(stillOpen), answer = std::move(answer)]() mutable {
        CheckAtEndOfFrame(task, std::move(stillOpen), std::move(answer));
    });
}

}  // namespace KestruneTools::UI
