/*
 * Composes the subject of a message to the developers and sends it with the receiver and account
 * from EmailToDevsSettings. Both Send forms end in SendUnder, which checks the settings before
 * passing the message to Email. The product name and build string source are file-wide and read
 * when a title is built, so they must be set before the send they should affect.
 */
#include "toolkit/Services/EmailToDevs.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "toolkit/Services/Email.h"
#include "toolkit/Services/EmailToDevsSettings.h"
#include "toolkit/core/Build/BuildInfoManager.h"
#include "toolkit/core/Utils/Utf8.h"

#include <cstdio>
#include <ctime>

namespace KestruneTools {

namespace {

std::string productName = "Sewing";
std::function<std::string()> buildInfo;

std::string ShortLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // "HH:mm" needs five characters and the terminator; the remainders below keep each number to
    // two digits for the formatter.
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", local.tm_hour % 24, local.tm_min % 60);
    return text;
}

EmailTask SendUnder(const std::string& subject, const std::string& body) {
    const EmailToDevsSettings& s = EmailToDevsSettings::instance();
    // Gathers every empty field, so one log entry names them all, such as " EmailReceiver
    // SMTPServer".
    std::string missing;
    if (s.EmailReceiver.empty()) missing += " EmailReceiver";
    if (s.SMTPSenderGmail.empty()) missing += " SMTPSenderGmail";
    if (s.SMTPSenderGmailPass.empty()) missing += " SMTPSenderGmailPass";
    if (s.SMTPServer.empty()) missing += " SMTPServer";
    if (!missing.empty()) {
        engine::Log::DevError("E-mail to the developers is not set up; missing:{0}", missing);
        // Finished rather than Failed: result() then returns the failure text instead of throwing,
        // as after a transfer that failed.
        return EmailTask::Finished(Email::kSendFailed);
    }
    return Email::SendFromGoogleSMTPServer(s.EmailReceiver, subject, body, s.SMTPSenderGmail, s.SMTPSenderGmailPass);
}

}  // namespace

EmailTask EmailToDevs::Send(const std::string& title, const std::string& body) {
    return SendUnder(GetEmailTitle(title), body);
}

EmailTask EmailToDevs::Send(const std::string& body) { return SendUnder(GetTitleFromBody(body), body); }

std::string EmailToDevs::GetEmailTitle(const std::string& title) {
    // With the title "Crash" at five past two in the afternoon: "Crash from Sewing", the device
    // model, "14:05 build" and the build string.
    return title + " from " + productName + " " + engine::Application::deviceModel() + " " + ShortLocalTime() +
           " build " + (buildInfo ? buildInfo() : BuildInfoManager::buildInfo());
}

std::string EmailToDevs::GetTitleFromBody(const std::string& body) {
    const std::u16string units = Utf8::ToUtf16(body);
    if (units.size() < 30) return body;
    // Counted in UTF-16 units, not bytes, so an accented letter such as "é" counts once. With a
    // line feed at index 12 the title is the first 12 units; with one at index 0 it is empty.
    std::u16string head = units.substr(0, 30);
    if (const auto lf = head.find(u'\n'); lf != std::u16string::npos) head.resize(lf);
    return Utf8::FromUtf16(head);
}

void EmailToDevs::SetProductName(std::string name) { productName = std::move(name); }

void EmailToDevs::SetBuildInfoProvider(std::function<std::string()> provider) { buildInfo = std::move(provider); }

}  // namespace KestruneTools
