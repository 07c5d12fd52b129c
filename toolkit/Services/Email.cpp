/*
 * Sends mail over SMTP through a replaceable mailer, or hands a prepared message to the platform's
 * mail app. A send checks both addresses, builds the account from EmailToDevsSettings and wraps
 * the mailer's future in an EmailTask. A task that has not ended yet is also kept in a list, which
 * an end-of-frame hook polls until it ends. The list, the hook and the chosen mailer are file-wide
 * state with no lock, so they belong to the main thread.
 */
#include "toolkit/Services/Email.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Engine.h"
#include "platform/services/Mail/SmtpMailer.h"
#include "toolkit/Services/EmailToDevsSettings.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace KestruneTools {

namespace {

// Kept but not owned: a mailer set here must stay alive until another one or nullptr replaces it.
services::IMailer* chosenMailer = nullptr;
// These are copies that share their state with the caller's task, so whichever side polls first
// takes in the end for both.
std::vector<EmailTask> inFlight;
engine::EventHandle frameHook;

services::IMailer& Mailer() {
    if (chosenMailer != nullptr) return *chosenMailer;
    static services::SmtpMailer smtp;
    return smtp;
}

// One end-of-frame hook on the current engine (an earlier one is removed first, so a new
// engine never misses it and none is doubled).
void HookFrame() {
    engine::Engine* engine = engine::Engine::Current();
    if (engine == nullptr) return;
    engine->endOfFrame.Remove(frameHook);
    frameHook = engine->endOfFrame.Add([] { Email::Poll(); });
}

EmailTask FailBuild(const std::string& what) {
    engine::Log::Error(what);
    return EmailTask::Failed(std::make_exception_ptr(std::invalid_argument(what)));
}

}  // namespace

EmailTask Email::SendFromGoogleSMTPServer(const std::string& receiverEmail, const std::string& title,
                                          const std::string& body, const std::string& senderGMail,
                                          const std::string& senderGMailPass) {
    if (!services::IsValidMailAddress(senderGMail)) return FailBuild("E-mail: the sender address is not valid");
    if (!services::IsValidMailAddress(receiverEmail)) return FailBuild("E-mail: the receiver address is not valid");

    const EmailToDevsSettings& settings = EmailToDevsSettings::instance();
    services::SmtpAccount account;
    account.server = settings.SMTPServer;
    account.port = settings.SMTPPort;
    account.user = senderGMail;
    account.password = senderGMailPass;
    account.caFile = settings.CAFile;

    // Drops ended sends here too, since without a current engine there is no frame hook to do it.
    Poll();
    EmailTask task = EmailTask::Pending(Mailer().Send({senderGMail, receiverEmail, title, body}, account));
    // A future that is already ready, as a fake mailer may return, is taken in by this call and
    // needs no hook.
    if (!task.done()) {
        inFlight.push_back(task);
        HookFrame();
    }
    return task;
}

void Email::SendFromDefaultApplication(const std::string& receiverEmail, const std::string& title,
                                       const std::string& body) {
    // Escaping keeps an "&" or "=" in the title or body from being read as the start of another
    // field.
    engine::Application::OpenURL("mailto:" + receiverEmail + "?subject=" + EscapeURL(title) + "&body=" +
                                 EscapeURL(body));
}

std::string Email::EscapeURL(const std::string& url) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : url) {
        const bool keep = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          c == '-' || c == '_' || c == '.' || c == '~';
        if (keep) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // The high four bits, then the low four: byte 0xC3 gives "%C3". The loop variable must
            // stay unsigned, or bytes above 127 would index the table with a negative number.
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

void Email::Poll() {
    std::erase_if(inFlight, [](EmailTask& task) { return task.done(); });
}

void Email::SetMailer(services::IMailer* mailer) { chosenMailer = mailer; }

}  // namespace KestruneTools
