// SmtpMailer against a real SMTP server on loopback (aiosmtpd with STARTTLS and a certificate
// made for the test run).
#include "platform/services/Mail/SmtpMailer.h"
#include "tests/support/LoopbackSmtpServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <string>
#include <vector>


namespace {

using testsupport::LoopbackSmtpServer;
// Mail goes from SmtpMailer through a loopback SMTP server and is read back as JSON records, so
// the tests judge what arrived and not just what the mailer reports. The fixture keeps one server
// for the whole suite, hands out an account that fits it and clears the received mail before each
// test. SendAndWait turns the mailer's future into a string: empty means delivered, anything else
// is the reason. The last two tests need no server and check the composed text and the address
// rule directly.
constexpr const char* kUser = LoopbackSmtpServer::kUser;
constexpr const char* kPassword = LoopbackSmtpServer::kPassword;

class SmtpServer : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Stored before Start is tried, so that a failed start still leaves TearDownTestSuite an
        // object to stop and delete.
        server_ = new LoopbackSmtpServer;
        const std::string failure = server_->Start();
        ASSERT_EQ(failure, "") << "needs /usr/bin/python3 with aiosmtpd (Debian package python3-aiosmtpd)";
        ASSERT_TRUE(server_->MakeCertificate("stranger")) << "openssl could not make a test certificate";
    }

    static void TearDownTestSuite() {
        if (server_) server_->Stop();
        delete server_;
        server_ = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(server_ && server_->port() > 0) << "no test SMTP server";
        server_->ClearReceived();
    }

    static services::SmtpAccount Account() {
        services::SmtpAccount a;
        a.server = "127.0.0.1";
        a.port = server_->port();
        a.user = LoopbackSmtpServer::kUser;
        a.password = kPassword;
        a.caFile = server_->caFile();
        a.timeoutSeconds = 20;
        return a;
    }

    // The wait of 40 seconds is twice the account's timeoutSeconds of 20, so a mailer that keeps
    // its own limit answers first. "timed out" is not empty and holds none of the fragments the
    // failure cases look for, so a hang fails either kind of test.
    static std::string SendAndWait(services::SmtpMailer& mailer, const services::MailMessage& message,
                                   const services::SmtpAccount& account) {
        auto future = mailer.Send(message, account);
        if (future.wait_for(std::chrono::seconds(40)) != std::future_status::ready) return "timed out";
        return future.get();
    }

    static std::vector<nlohmann::json> Received() { return server_->Received(); }

    static inline LoopbackSmtpServer* server_ = nullptr;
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
    // Equality shows that the transfer encoding is fully undone: the 3000 character line comes
    // back in one piece, the lone dot has not ended the mail early, and the two trailing spaces
    // are still there.
    EXPECT_EQ(m["body"], body);
}

TEST_F(SmtpServer, SubjectLosesLineBreaksAndCannotAddHeaders) {
    // In the first case dropping CR and LF joins "Pixel" and "Bcc:", so the rest stays text inside
    // the subject. The last case has no line breaks and must come back unchanged, non-ASCII
    // letters included.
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
        // SetUp clears once per test, not per case; without this the second case would find two
        // mails.
        server_->ClearReceived();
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
    // Changes one field of a fresh account and returns it by value, so no case sees another's
    // change.
    auto with = [](auto change) {
        auto a = Account();
        change(a);
        return a;
    };
    const Case cases[] = {
        {"wrong password", with([](auto& a) { a.password = "wrongwrongwrongw"; }), good, "Login denied"},
        {"untrusted certificate", with([](auto& a) { a.caFile = server_->certificateFile("stranger"); }), good, "certificate"},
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
        // Six of the seven cases carry the real password and the first carries the wrong one;
        // neither may be quoted in a reason.
        EXPECT_EQ(reason.find(kPassword), std::string::npos) << c.what << ": " << reason;
        EXPECT_EQ(reason.find("wrongwrongwrongw"), std::string::npos) << c.what << ": " << reason;
    }
    EXPECT_TRUE(Received().empty());
    EXPECT_EQ(server_->serverOutput().find(kPassword), std::string::npos);
}

TEST(SmtpMailerCompose, LinesStayShortAndHeadersComplete) {
    const std::string body(5000, 'Q');
    // The date is passed in as text, so no clock is involved. Neither the 5000 character body nor
    // the 300 character subject has a natural break, so both must be split.
    const std::string wire = services::SmtpMailer::Compose({"a@b.c", "d@e.f", std::string(300, 's'), body},
                                                           "Mon, 01 Jan 2024 00:00:00 +0000");
    std::istringstream lines(wire);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 77u);  // 76 plus the CR
        // getline cuts at LF, so a line ended by CR LF keeps its CR; an empty line arrives as a
        // lone CR.
        EXPECT_EQ(line.back(), '\r');
    }
    for (const char* header : {"Date: ", "From: <a@b.c>", "To: <d@e.f>", "Subject: ", "MIME-Version: 1.0"})
        EXPECT_NE(wire.find(header), std::string::npos) << header;
}

// An address needs exactly one @ with text on both sides. Spaces, line breaks, angle brackets and
// non-ASCII letters are refused, while dots and a plus tag in the local part pass.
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
