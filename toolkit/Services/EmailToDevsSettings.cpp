/*
 * Loads the mail settings in layers: built-in defaults, then the JSON file, then environment
 * variables. Load builds a fresh record each time, while instance() calls it once and keeps the
 * result for the run. A fault in the file or in the port variable is logged and the earlier
 * layer's value stays, so loading still yields a record.
 */
#include "toolkit/Services/EmailToDevsSettings.h"

#include "platform/base/Log.h"
#include "platform/engine/Json/JsonInput.h"
#include "toolkit/core/Settings/SettingsScriptableUtils.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace KestruneTools {

namespace {

void ReadText(const nlohmann::json& j, const char* key, std::string& into) {
    // A missing key keeps the default; a value that is not a string throws, which Load catches as
    // a field of the wrong kind.
    if (auto it = j.find(key); it != j.end()) into = it->get<std::string>();
}

void FromEnvironment(const char* name, std::string& into) {
    // An empty variable counts as unset, so the environment can replace a value from the file but
    // not blank it.
    if (const char* value = std::getenv(name); value != nullptr && value[0] != '\0') into = value;
}

}  // namespace

std::string EmailToDevsSettings::DefaultPath() {
    return SettingsScriptableUtils::SettingsPath("EmailToDevsSettings").string();
}

EmailToDevsSettings& EmailToDevsSettings::instance() {
    // Loaded once: later edits to the file or the environment are not seen during the run.
    static EmailToDevsSettings settings = Load(DefaultPath());
    return settings;
}

EmailToDevsSettings EmailToDevsSettings::Load(const std::string& path) {
    EmailToDevsSettings settings;
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        // Filled apart from the result, so a fault halfway through leaves no mix of file values
        // and defaults.
        EmailToDevsSettings read;
        // The messages name only the place of the fault: the library's own texts quote the
        // input, which may be the password.
        try {
            const nlohmann::json j = engine::JsonInput::Parse(text.str());
            // Valid JSON such as a bare list has no fields to look up; throwing here sends it to
            // the second handler below.
            if (!j.is_object()) throw nlohmann::json::type_error::create(302, "not an object", &j);
            ReadText(j, "EmailReceiver", read.EmailReceiver);
            ReadText(j, "SMTPSenderGmail", read.SMTPSenderGmail);
            ReadText(j, "SMTPSenderGmailPass", read.SMTPSenderGmailPass);
            ReadText(j, "SMTPServer", read.SMTPServer);
            ReadText(j, "CAFile", read.CAFile);
            if (auto it = j.find("SMTPPort"); it != j.end()) read.SMTPPort = it->get<int>();
            settings = read;
        } catch (const nlohmann::json::parse_error& e) {
            // This handler must stand before the next one, whose type is the base class of
            // parse_error and would catch it first.
            engine::Log::Error("EmailToDevsSettings: {0} is not valid JSON (at byte {1}); using the defaults",
                               path, e.byte);
        } catch (const nlohmann::json::exception&) {
            engine::Log::Error("EmailToDevsSettings: {0} has a field of the wrong kind; using the defaults", path);
        }
    }
    // Applied even when the file is missing or broken, so the environment alone can set up the
    // account.
    FromEnvironment("KT_MAIL_SERVER", settings.SMTPServer);
    FromEnvironment("KT_MAIL_ACCOUNT", settings.SMTPSenderGmail);
    FromEnvironment("KT_MAIL_PASSWORD", settings.SMTPSenderGmailPass);
    FromEnvironment("KT_MAIL_RECEIVER", settings.EmailReceiver);
    FromEnvironment("KT_MAIL_CA_FILE", settings.CAFile);
    std::string port;
    FromEnvironment("KT_MAIL_PORT", port);
    if (!port.empty()) {
        char* end = nullptr;
        const long value = std::strtol(port.c_str(), &end, 10);
        // The whole text must be a number from 1 to 65535: "465" is taken, while "465x" stops at
        // the "x" and "70000" is out of range, so both keep the earlier port. A number too long
        // for strtol comes back as its limit and fails the range as well.
        if (*end == '\0' && value > 0 && value <= 65535) settings.SMTPPort = static_cast<int>(value);
        else engine::Log::Error("EmailToDevsSettings: KT_MAIL_PORT is not a port number; keeping {0}", settings.SMTPPort);
    }
    return settings;
}

}  // namespace KestruneTools
