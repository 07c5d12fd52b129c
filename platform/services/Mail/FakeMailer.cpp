/*
 * Records each message and answers through a promise, at once or, while held, on Release.
 */
#include "platform/services/Mail/FakeMailer.h"

namespace services {

std::future<std::string> FakeMailer::Send(const MailMessage& message, const SmtpAccount& account) {
    sent_.push_back({message, account});
    std::promise<std::string> promise;
    std::future<std::string> future = promise.get_future();
    if (hold_) {
        held_.push_back(std::move(promise));
    } else {
        promise.set_value(result_);
    }
    return future;
}

void FakeMailer::Release() {
    // Held sends get the result set by now, not the one at sending.
    for (auto& promise : held_) promise.set_value(result_);
    held_.clear();
}

}  // namespace services
