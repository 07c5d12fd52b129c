// SmtpMailer against a real SMTP server on loopback (aiosmtpd with STARTTLS and a certificate
// made for the test run).
#include "platform/services/SmtpMailer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kUser = "sender@example.test";
constexpr const char* kPassword = "qwertyuiopasdfgh";

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SmtpServer : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        char pattern[] = "/tmp/kt-smtp-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        for (const char* name : {"server", "stranger"}) {
            const std::string cmd = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2"
                                    " -subj /CN=localhost -addext subjectAltName=IP:127.0.0.1,DNS:localhost"
                                    " -keyout " + (dir_ / (std::string(name) + ".key")).string() +
                                    " -out " + (dir_ / (std::string(name) + ".pem")).string() + " >/dev/null 2>&1";
            ASSERT_EQ(std::system(cmd.c_str()), 0) << "openssl could not make a test certificate: " << cmd;
        }
        const fs::path script = fs::path(KT_SOURCE_DIR) / "tests/services/smtp_server.py";
        const fs::path ready = dir_ / "ready";
        std::vector<std::string> args = {"/usr/bin/python3", script.string(),
                                         "--cert", (dir_ / "server.pem").string(),
                                         "--key", (dir_ / "server.key").string(),
                                         "--out", (dir_ / "mail.jsonl").string(),
                                         "--ready", ready.string(),
                                         "--user", kUser, "--password", kPassword};
        const std::string serverLog = (dir_ / "server.log").string();
        pid_ = fork();
        ASSERT_GE(pid_, 0);
        if (pid_ == 0) {
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            if (!freopen(serverLog.c_str(), "w", stdout) || !freopen(serverLog.c_str(), "a", stderr)) _exit(126);
            execv(argv[0], argv.data());
            _exit(127);
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!fs::exists(ready)) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                FAIL() << "the test SMTP server did not start (needs /usr/bin/python3 with aiosmtpd, "
                          "Debian package python3-aiosmtpd); its output:\n" << ReadAll(serverLog);
            }
            if (std::chrono::steady_clock::now() > deadline)
                FAIL() << "the test SMTP server did not get ready in 20 s; its output:\n" << ReadAll(serverLog);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        port_ = std::stoi(ReadAll(ready));
    }

    static void TearDownTestSuite() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    void SetUp() override {
        ASSERT_GT(port_, 0) << "no test SMTP server";
        fs::remove(dir_ / "mail.jsonl");
    }

    static services::SmtpAccount Account() {
        services::SmtpAccount a;
        a.server = "127.0.0.1";
        a.port = port_;
        a.user = kUser;
        a.password = kPassword;
        a.caFile = (dir_ / "server.pem").string();
        a.timeoutSeconds = 20;
        return a;
    }

    static std::string SendAndWait(services::SmtpMailer& mailer, const services::MailMessage& message,
                                   const services::SmtpAccount& account) {
        auto future = mailer.Send(message, account);
        if (future.wait_for(std::chrono::seconds(40)) != std::future_status::ready) return "timed out";
        return future.get();
    }

    static std::vector<nlohmann::json> Received() {
        std::vector<nlohmann::json> mails;
        std::ifstream in(dir_ / "mail.jsonl");
        for (std::string line; std::getline(in, line);) mails.push_back(nlohmann::json::parse(line));
        return mails;
    }

    static inline fs::path dir_;
    static inline pid_t pid_ = -1;
    static inline int port_ = 0;
};

TEST_F(SmtpServer, DeliversSubjectAndBodyAfterStartTlsAndLogin) {
    // A long single line (as a base64 save is), a line that starts with a dot, trailing
    // spaces, UTF-8 and "=".
    std::string longLine;
    for (int i = 0; i < 3000; ++i) longLine += "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"[i % 64];
    const std::string body = longLine + "\n.\n..dots\ntrailing  \nnaïve = ✓\n\nend";
    services::SmtpMailer mailer;
    const services::MailMessage message{"sender@example.test", "devs@example.test", "Broken save from Sewing", body};

    ASSERT_EQ(SendAndWait(mailer, message, Account()), "");

    const auto mails = Received();
    ASSERT_EQ(mails.size(), 1u);
    const auto& m = mails[0];
    EXPECT_EQ(m["mail_from"], "sender@example.test");
    EXPECT_EQ(m["rcpt_tos"], nlohmann::json::array({"devs@example.test"}));
    EXPECT_EQ(m["login"], kUser);
    EXPECT_TRUE(m["tls"].get<bool>());
    EXPECT_EQ(m["subject"], "Broken save from Sewing");
    EXPECT_EQ(m["body"], body);
}

TEST_F(SmtpServer, SubjectLosesLineBreaksAndCannotAddHeaders) {
    const struct {
        std::string subject, expected;
    } cases[] = {
        {"Logs from Pixel\r\nBcc: victim@example.test", "Logs from PixelBcc: victim@example.test"},
        {"Logs\nfrom\rdevice", "Logsfromdevice"},
        {"Ünïcode title from Ĝalaxy 12:00 build 1.0(3)-13-Release-RTR-Android-0a1b2c3d4e-Cloud#3-05.07.21",
         "Ünïcode title from Ĝalaxy 12:00 build 1.0(3)-13-Release-RTR-Android-0a1b2c3d4e-Cloud#3-05.07.21"},
    };
    services::SmtpMailer mailer;
    for (const auto& c : cases) {
        fs::remove(dir_ / "mail.jsonl");
        ASSERT_EQ(SendAndWait(mailer, {"sender@example.test", "devs@example.test", c.subject, "x"}, Account()), "");
        const auto mails = Received();
        ASSERT_EQ(mails.size(), 1u);
        EXPECT_EQ(mails[0]["subject"], c.expected);
        for (const auto& header : mails[0]["headers"]) EXPECT_NE(header, "Bcc") << c.subject;
        EXPECT_EQ(mails[0]["rcpt_tos"].size(), 1u);
    }
}

TEST_F(SmtpServer, FailuresGiveAReasonWithoutThePassword) {
    struct Case {
        const char* what;
        services::SmtpAccount account;
        services::MailMessage message;
        const char* expect;  // part of the reason
    };
    const services::MailMessage good{"sender@example.test", "devs@example.test", "t", "b"};
    auto with = [](auto change) {
        auto a = Account();
        change(a);
        return a;
    };
    const Case cases[] = {
        {"wrong password", with([](auto& a) { a.password = "wrongwrongwrongw"; }), good, "Login denied"},
        {"untrusted certificate", with([](auto& a) { a.caFile = (dir_ / "stranger.pem").string(); }), good, "certificate"},
        {"nothing listening", with([](auto& a) { a.port = 1; }), good, "connect"},
        {"no server set", with([](auto& a) { a.server.clear(); }), good, "no mail server"},
        {"server with a path", with([](auto& a) { a.server = "127.0.0.1/evil"; }), good, "host name"},
        {"receiver with a line break", Account(), {"sender@example.test", "devs@example.test\r\nRCPT TO:<x@y>", "t", "b"}, "receiver"},
        {"empty sender", Account(), {"", "devs@example.test", "t", "b"}, "sender"},
    };
    services::SmtpMailer mailer;
    for (const auto& c : cases) {
        const std::string reason = SendAndWait(mailer, c.message, c.account);
        EXPECT_FALSE(reason.empty()) << c.what;
        EXPECT_NE(reason.find(c.expect), std::string::npos) << c.what << ": " << reason;
        EXPECT_EQ(reason.find(kPassword), std::string::npos) << c.what << ": " << reason;
        EXPECT_EQ(reason.find("wrongwrongwrongw"), std::string::npos) << c.what << ": " << reason;
    }
    EXPECT_TRUE(Received().empty());
    EXPECT_EQ(ReadAll(dir_ / "server.log").find(kPassword), std::string::npos);
}

TEST(SmtpMailerCompose, LinesStayShortAndHeadersComplete) {
    const std::string body(5000, 'Q');
    const std::string wire = services::SmtpMailer::Compose({"a@b.c", "d@e.f", std::string(300, 's'), body},
                                                           "Mon, 01 Jan 2024 00:00:00 +0000");
    std::istringstream lines(wire);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 77u);  // 76 plus the CR
        EXPECT_EQ(line.back(), '\r');
    }
    for (const char* header : {"Date: ", "From: <a@b.c>", "To: <d@e.f>", "Subject: ", "MIME-Version: 1.0"})
        EXPECT_NE(wire.find(header), std::string::npos) << header;
}

TEST(MailAddress, Validity) {
    const struct {
        const char* address;
        bool valid;
    } cases[] = {
        {"dev@example.com", true}, {"a.b+tag@sub.example.org", true}, {"", false},
        {"noat", false}, {"@example.com", false}, {"dev@", false}, {"a@b@c", false},
        {"dev @example.com", false}, {"dev@example.com\r\n", false}, {"<dev@example.com>", false},
        {"dév@example.com", false},
    };
    for (const auto& c : cases) EXPECT_EQ(services::IsValidMailAddress(c.address), c.valid) << c.address;
}

}  // namespace
