#pragma once
// A mailer for tests of the code that sends mail: records every message and answers with a
// chosen result, either at once or when Release() is called.
#include "platform/services/Mail/IMailer.h"

#include <future>
#include <string>
#include <vector>

namespace services {

class FakeMailer : public IMailer {
public:
    struct Sent {
        MailMessage message;
        SmtpAccount account;
    };

    std::future<std::string> Send(const MailMessage& message, const SmtpAccount& account) override;

    // The result of later sends ("" = accepted).
    void SetResult(std::string result) { result_ = std::move(result); }
    // When held, sends stay pending until Release().
    void SetHold(bool hold) { hold_ = hold; }
    void Release();

    const std::vector<Sent>& sent() const { return sent_; }

private:
    std::string result_;
    bool hold_ = false;
    std::vector<Sent> sent_;
    std::vector<std::promise<std::string>> held_;
};

}  // namespace services
