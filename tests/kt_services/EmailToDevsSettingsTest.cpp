/*
 * Checks how EmailToDevsSettings::Load combines a JSON file, built-in defaults and KT_MAIL_
 * environment variables. The fixture gives each test a clean environment and a temporary
 * directory, and the tests write a file, load it and compare fields and logged errors. A file that
 * can't be used falls back to defaults as a whole, and variables win over the file. Environment
 * variables belong to the whole process, so they must be cleared around each test.
 */
#include "toolkit/Services/EmailToDevsSettings.h"

#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using KestruneTools::EmailToDevsSettings;

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        // Variables already set on the machine would override the files under test.
        for (const char* name : kEnv) unsetenv(name);
        // The process id keeps test programs running at the same time out of each other's
        // directory.
        dir_ = fs::temp_directory_path() / ("kt-mail-settings-" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        for (const char* name : kEnv) unsetenv(name);
        fs::remove_all(dir_);
        engine::Log::SetEcho(true);
    }
    std::string Write(const std::string& text) {
        const fs::path path = dir_ / "EmailToDevsSettings.json";
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the path is returned. A second call replaces the earlier file.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    // Each variable a test sets must be listed here, or it would leak into the next test.
    static constexpr const char* kEnv[] = {"KT_MAIL_SERVER", "KT_MAIL_PORT", "KT_MAIL_ACCOUNT",
                                           "KT_MAIL_PASSWORD", "KT_MAIL_RECEIVER", "KT_MAIL_CA_FILE"};
    fs::path dir_;
};

TEST_F(SettingsFile, ShippedFileIsEmpty) {
    engine::LogCapture log;
    const auto s = EmailToDevsSettings::Load(EmailToDevsSettings::DefaultPath());
    EXPECT_TRUE(s.EmailReceiver.empty() && s.SMTPSenderGmail.empty() && s.SMTPSenderGmailPass.empty() &&
                s.SMTPServer.empty());
    EXPECT_EQ(s.SMTPPort, 587);
    EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(SettingsFile, ReadsFieldsAndFallsBackOnBadFiles) {
    const struct {
        const char* what;
        std::string text;  // empty: no file
        bool errorLogged;
        const char* server;  // expected
        int port;
    } cases[] = {
        {"missing", "", false, "", 587},
        {"valid", R"({"SMTPServer":"smtp.example.test","SMTPPort":2525,"SMTPSenderGmailPass":"secretsecretsecr"})",
         false, "smtp.example.test", 2525},
        {"broken near the password", R"({"SMTPServer":"smtp.example.test","SMTPSenderGmailPass":"secretsecretsecr)",
         true, "", 587},
        {"wrong kind", R"({"SMTPServer":"smtp.example.test","SMTPPort":"secretsecretsecr"})", true, "", 587},
        {"not an object", R"(["secretsecretsecr"])", true, "", 587},
    };
    for (const auto& c : cases) {
        const std::string path = c.text.empty() ? (dir_ / "none.json").string() : Write(c.text);
        engine::LogCapture log;
        const auto s = EmailToDevsSettings::Load(path);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.errorLogged ? 1 : 0) << c.what;
        EXPECT_EQ(s.SMTPServer, c.server) << c.what;
        EXPECT_EQ(s.SMTPPort, c.port) << c.what;
        // Each unusable text contains the password, in one case as the port value, so an error
        // message that quoted its input would be caught here.
        for (const auto& e : log.Entries()) EXPECT_EQ(e.message.find("secretsecretsecr"), std::string::npos) << c.what;
    }
}

TEST_F(SettingsFile, EnvironmentOverridesTheFile) {
    // The file sets only the server and the sender, so the test covers both replacing a value from
    // the file and filling in one it lacks.
    const std::string path = Write(R"({"SMTPServer":"file.example.test","SMTPSenderGmail":"file@example.test"})");
    setenv("KT_MAIL_SERVER", "env.example.test", 1);
    setenv("KT_MAIL_ACCOUNT", "env@example.test", 1);
    setenv("KT_MAIL_PASSWORD", "envpasswordenvpa", 1);
    setenv("KT_MAIL_RECEIVER", "devs@example.test", 1);
    setenv("KT_MAIL_CA_FILE", "/tmp/ca.pem", 1);
    setenv("KT_MAIL_PORT", "2587", 1);
    auto s = EmailToDevsSettings::Load(path);
    EXPECT_EQ(s.SMTPServer, "env.example.test");
    EXPECT_EQ(s.SMTPSenderGmail, "env@example.test");
    EXPECT_EQ(s.SMTPSenderGmailPass, "envpasswordenvpa");
    EXPECT_EQ(s.EmailReceiver, "devs@example.test");
    EXPECT_EQ(s.CAFile, "/tmp/ca.pem");
    EXPECT_EQ(s.SMTPPort, 2587);

    // 99999 is above the highest port, 65535, so Load logs one error and uses 587; the earlier
    // 2587 is not kept.
    setenv("KT_MAIL_PORT", "99999", 1);
    engine::LogCapture log;
    s = EmailToDevsSettings::Load(path);
    EXPECT_EQ(s.SMTPPort, 587);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
