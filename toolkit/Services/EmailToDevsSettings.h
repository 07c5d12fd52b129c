#pragma once
// Where e-mail to the developers goes and through which account. Ships empty: the values come
// from content/settings/EmailToDevsSettings.json and, over it, from the environment
// (KT_MAIL_SERVER, KT_MAIL_PORT, KT_MAIL_ACCOUNT, KT_MAIL_PASSWORD, KT_MAIL_RECEIVER,
// KT_MAIL_CA_FILE). The password is never logged.
#include <string>

namespace KestruneTools {

struct EmailToDevsSettings {
    std::string EmailReceiver;        // the developers' address
    std::string SMTPSenderGmail;      // the sender account's address, also its login name
    std::string SMTPSenderGmailPass;  // the sender account's application password
    std::string SMTPServer;           // host of the SMTP server
    int SMTPPort = 587;
    std::string CAFile;               // trusted certificates (PEM); empty: the system's store

    // The record for the run, loaded on first use from the default file; changes made to it
    // last for the run.
    static EmailToDevsSettings& instance();

    // Reads the file (missing: defaults, silently; broken: defaults and a logged error), then
    // applies the environment overrides.
    static EmailToDevsSettings Load(const std::string& path);
    static std::string DefaultPath();
};

}  // namespace KestruneTools
