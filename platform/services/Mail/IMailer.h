#pragma once
// Sends mail. The future yields the empty text when the message was accepted, otherwise the
// reason it was not (never containing the account's password). Send returns at once; the
// transfer runs elsewhere, so callers on the main thread poll the future instead of waiting.
#include "platform/services/Mail/MailMessage.h"

#include <future>
#include <string>

namespace services {

class IMailer {
public:
    virtual ~IMailer() = default;
    virtual std::future<std::string> Send(const MailMessage& message, const SmtpAccount& account) = 0;
};

}  // namespace services
