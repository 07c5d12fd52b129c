#pragma once
// Mail over SMTP with libcurl: submission port, STARTTLS required before the login, the
// server's certificate checked against the system's store or the account's CA file. Each
// message goes on its own worker thread; the destructor waits for the ones still running
// (each is bounded by the account's timeout). Send is called from the main thread.
#include "platform/services/Mail/IMailer.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace services {

class SmtpMailer : public IMailer {
public:
    SmtpMailer();
    ~SmtpMailer() override;
    SmtpMailer(const SmtpMailer&) = delete;
    SmtpMailer& operator=(const SmtpMailer&) = delete;

    std::future<std::string> Send(const MailMessage& message, const SmtpAccount& account) override;

    // The message as it goes on the wire after DATA: headers, then the body as UTF-8
    // quoted-printable text (SMTP limits lines to 1000 bytes; a long line of base64 would be
    // refused). The subject loses its line breaks and is encoded when it is long or not
    // plain ASCII. dateHeader is the value of the Date: header.
    static std::string Compose(const MailMessage& message, const std::string& dateHeader);

private:
    struct Job {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    void JoinFinished();

    std::vector<Job> jobs_;
};

}  // namespace services
