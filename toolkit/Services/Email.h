#pragma once
// Sends one plain-text message over SMTP (the server, port and trusted certificates from
// EmailToDevsSettings), or opens the platform's mail app with a prepared message.
#include "toolkit/Services/EmailTask.h"

#include <string>

namespace services {
class IMailer;
}

namespace KestruneTools {

class Email {
public:
    static constexpr const char* kSendFailed = "Error - can't send a message";

    // The task ends with the empty text on success and kSendFailed on failure (the reason is
    // logged as an error). A malformed sender or receiver address fails the task at once
    // with std::invalid_argument (also logged), before anything is sent.
    static EmailTask SendFromGoogleSMTPServer(const std::string& receiverEmail, const std::string& title,
                                              const std::string& body, const std::string& senderGMail,
                                              const std::string& senderGMailPass);

    static void SendFromDefaultApplication(const std::string& receiverEmail, const std::string& title,
                                           const std::string& body);

    // Percent-escapes the UTF-8 text; a space becomes "%20" and a "+" "%2B".
    static std::string EscapeURL(const std::string& url);

    // Takes in the sends that have ended; runs at the end of every engine frame once a send
    // was started, so a send nobody waits for still has its failure logged.
    static void Poll();

    // The mailer sends go through (tests set a fake); nullptr restores the SMTP one.
    static void SetMailer(services::IMailer* mailer);
};

}  // namespace KestruneTools
