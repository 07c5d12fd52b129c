/*
 * Holds the outcome of one send in a state shared by all copies of the task. A pending task
 * becomes done when a poll finds its future ready and turns a non-empty reason into a log entry
 * and the fixed failure text; Finished and Failed tasks are done from the start.
 */
#include "toolkit/Services/EmailTask.h"

#include "platform/base/Log.h"
#include "toolkit/Services/Email.h"

#include <chrono>

namespace KestruneTools {

bool EmailTask::done() {
    State& s = *state_;
    if (s.done) return true;
    if (!s.transfer.valid() || s.transfer.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return false;
    // A future gives its value only once; the done flag keeps later polls from getting here again.
    const std::string reason = s.transfer.get();
    if (!reason.empty()) {
        engine::Log::Error(reason);
        s.result = Email::kSendFailed;
    }
    s.done = true;
    return true;
}

const std::string& EmailTask::result() const {
    if (state_->error) std::rethrow_exception(state_->error);
    return state_->result;
}

engine::RoutineWait EmailTask::Wait() const {
    // The copy keeps the shared state alive while the routine waits, even if the caller's task is
    // gone.
    return engine::WaitUntil([task = *this]() mutable { return task.done(); });
}

EmailTask EmailTask::Pending(std::future<std::string> transfer) {
    EmailTask task;
    task.state_->transfer = std::move(transfer);
    return task;
}

EmailTask EmailTask::Finished(std::string result) {
    EmailTask task;
    task.state_->result = std::move(result);
    task.state_->done = true;
    return task;
}

EmailTask EmailTask::Failed(std::exception_ptr error) {
    EmailTask task;
    task.state_->error = std::move(error);
    task.state_->done = true;
    return task;
}

}  // namespace KestruneTools
