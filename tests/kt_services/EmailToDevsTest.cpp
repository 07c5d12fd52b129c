/*
 * Checks the path of a mail to the developers: settings and product, device and build names go in,
 * a title is composed, and message and account reach a mailer whose answer comes back as the
 * task's result. The fixture swaps the process-wide settings, mailer and name providers for known
 * ones and puts them back, so tests don't affect each other. FakeMailer answers at once unless
 * told to hold, which lets most tests read the result straight after Send. The last test holds the
 * answer and steps an engine to show when a pending send ends.
 */
#include "toolkit/Services/EmailToDevs.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Engine.h"
#include "platform/services/Mail/FakeMailer.h"
#include "toolkit/Services/Email.h"
#include "toolkit/Services/EmailToDevsSettings.h"
#include "toolkit/core/Build/BuildInfoManager.h"

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>

namespace {

using KestruneTools::Email;
using KestruneTools::EmailTask;
using KestruneTools::EmailToDevs;
using KestruneTools::EmailToDevsSettings;

// One constant serves both as the configured password and as the text PasswordLogged searches for,
// so the two cannot drift apart.
constexpr const char* kPassword = "abcdefghijklmnop";

class EmailToDevsTest : public ::testing::Test {
protected:
    // The settings are copied to saved_ before Configure overwrites them; in the other order
    // TearDown would restore the test values. The product name, build and device model are pinned
    // so that the expected titles can be written out.
    void SetUp() override {
        engine::Log::SetEcho(false);
        saved_ = EmailToDevsSettings::instance();
        Configure();
        Email::SetMailer(&mailer_);
        EmailToDevs::SetProductName("Sewing");
        EmailToDevs::SetBuildInfoProvider([] { return std::string("1.0(57)-13-Release-RTR-desktop"); });
        engine::Application::SetDeviceModelProvider([] { return std::string("Pixel 7"); });
    }
    static void Configure() {
        auto& s = EmailToDevsSettings::instance();
        // Resetting the whole struct first lets a test call Configure again and lose whatever it
        // changed in between.
        s = {};
        s.EmailReceiver = "devs@example.test";
        s.SMTPSenderGmail = "sender@example.test";
        s.SMTPSenderGmailPass = kPassword;
        s.SMTPServer = "smtp.example.test";
        s.SMTPPort = 2587;
        s.CAFile = "/tmp/ca.pem";
    }
    // Poll runs while mailer_ is still installed. The mailer pointer is then cleared, because
    // mailer_ is a member of the fixture and is destroyed after this method. An empty function
    // takes each provider away again.
    void TearDown() override {
        Email::Poll();
        Email::SetMailer(nullptr);
        EmailToDevs::SetBuildInfoProvider({});
        engine::Application::SetDeviceModelProvider({});
        EmailToDevsSettings::instance() = saved_;
        engine::Log::SetEcho(true);
    }
    // Looks for the password as a substring of the messages at whatever level they were logged, so
    // a password inside a longer line is found too.
    static bool PasswordLogged(const engine::LogCapture& log) {
        for (const auto& e : log.Entries())
            if (e.message.find(kPassword) != std::string::npos) return true;
        return false;
    }

    services::FakeMailer mailer_;
    EmailToDevsSettings saved_;
};

TEST_F(EmailToDevsTest, TitleNamesAppDeviceTimeAndBuild) {
    const std::string title = EmailToDevs::GetEmailTitle("Broken save");
    // The clock is not pinned, so the pattern takes any time from 00:00 to 23:59. The dots and
    // brackets of the build string are escaped to match literally.
    EXPECT_TRUE(std::regex_match(
        title, std::regex(R"(Broken save from Sewing Pixel 7 ([01][0-9]|2[0-3]):[0-5][0-9] build 1\.0\(57\)-13-Release-RTR-desktop)")))
        << title;

    // With no provider set, the title falls back to BuildInfoManager's string. Only the end of the
    // title is compared, since the time before it varies.
    EmailToDevs::SetBuildInfoProvider({});
    const std::string shipped = EmailToDevs::GetEmailTitle("Broken save");
    const std::string suffix = " build " + KestruneTools::BuildInfoManager::buildInfo();
    // Guards the subtraction below: with a shorter title the unsigned difference would wrap round
    // and substr would throw.
    ASSERT_GE(shipped.size(), suffix.size());
    EXPECT_EQ(shipped.substr(shipped.size() - suffix.size()), suffix);
}

TEST_F(EmailToDevsTest, TitleFromBody) {
    const std::string thirty = "abcdefghijklmnopqrstuvwxyz0123";
    // A body under 30 characters is its own title. From 30 on, the title ends at the first line
    // feed within the first 30 characters, or else after the 30th: "ab" plus a line feed plus 30
    // more gives "ab". The last case has letters of two bytes each in UTF-8, so a cut at 30 bytes
    // would keep only 15 of them.
    const struct {
        std::string body, title;
    } cases[] = {
        {thirty.substr(0, 29), thirty.substr(0, 29)},
        {"ab\ncd", "ab\ncd"},  // shorter than 30: whole, line feed and all
        {thirty, thirty},
        {thirty + "tail", thirty},
        {"ab\n" + thirty, "ab"},
        {thirty + "\nmore", thirty},  // a line feed after the 30th character does not count
        {"ééééééééééééééééééééééééééééééééé", "éééééééééééééééééééééééééééééé"},  // 30 characters, not bytes
    };
    for (const auto& c : cases) EXPECT_EQ(EmailToDevs::GetTitleFromBody(c.body), c.title) << c.body;
}

TEST_F(EmailToDevsTest, EscapeUrlAndMailApp) {
    // Letters, digits and the four marks - _ . ~ stay as they are. Other characters become %XX for
    // each UTF-8 byte, so é gives two groups. A space must be %20 and a plus %2B, because mail
    // programs may show a bare plus as it is.
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"Broken save", "Broken%20save"},
        {"a+b", "a%2Bb"},
        {"x=1&y=2?", "x%3D1%26y%3D2%3F"},
        {"é\n", "%C3%A9%0A"},
        {"Az09-_.~", "Az09-_.~"},
    };
    for (const auto& c : cases) EXPECT_EQ(Email::EscapeURL(c.text), c.escaped) << c.text;

    engine::Engine engine;
    Email::SendFromDefaultApplication("devs@example.test", "Hi there", "a+b");
    // back() on an empty list is undefined, hence the ASSERT. In the address below, subject and
    // body are escaped while the receiver keeps its @.
    ASSERT_FALSE(engine::Application::openedUrls().empty());
    EXPECT_EQ(engine::Application::openedUrls().back(), "mailto:devs@example.test?subject=Hi%20there&body=a%2Bb");
}

TEST_F(EmailToDevsTest, SendHandsTheMessageAndAccountToTheMailer) {
    EmailTask task = EmailToDevs::Send("Broken save", "QUJD");
    ASSERT_TRUE(task.done());
    // An empty result means success; a failure is told by a non-empty text.
    EXPECT_EQ(task.result(), "");
    ASSERT_EQ(mailer_.sent().size(), 1u);
    const auto& sent = mailer_.sent()[0];
    EXPECT_EQ(sent.message.sender, "sender@example.test");
    EXPECT_EQ(sent.message.receiver, "devs@example.test");
    // rfind with position 0 tests for a prefix. The rest of the subject holds the time and the
    // build.
    EXPECT_EQ(sent.message.subject.rfind("Broken save from Sewing Pixel 7 ", 0), 0u);
    EXPECT_EQ(sent.message.body, "QUJD");
    EXPECT_EQ(sent.account.server, "smtp.example.test");
    EXPECT_EQ(sent.account.port, 2587);
    EXPECT_EQ(sent.account.user, "sender@example.test");
    EXPECT_EQ(sent.account.password, kPassword);
    EXPECT_EQ(sent.account.caFile, "/tmp/ca.pem");

    // With the body alone, the subject comes from the body and gets no device or build suffix.
    // This body has 37 characters, so the cut at the line feed applies.
    ASSERT_TRUE(EmailToDevs::Send("ab\ncdefghijklmnopqrstuvwxyz0123456789").done());
    EXPECT_EQ(mailer_.sent().back().message.subject, "ab");
}

// The mailer's own reason goes to the log, while the caller gets a fixed general text. The log
// must carry the reason without the password.
TEST_F(EmailToDevsTest, FailedSendIsLoggedAndAnsweredWithTheFailureText) {
    engine::LogCapture log;
    mailer_.SetResult("Login denied");
    EmailTask task = EmailToDevs::Send("from debug panel", "logs");
    ASSERT_TRUE(task.done());
    EXPECT_EQ(task.result(), "Error - can't send a message");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Login denied"));
    EXPECT_FALSE(PasswordLogged(log));
}

TEST_F(EmailToDevsTest, MissingSettingsFailWithALoggedErrorAndSendNothing) {
    using Field = std::string EmailToDevsSettings::*;
    // Blanks one required field per round through a pointer to member. Configure restores the
    // others first, so each failure comes from that field alone.
    for (Field field : {&EmailToDevsSettings::EmailReceiver, &EmailToDevsSettings::SMTPSenderGmail,
                        &EmailToDevsSettings::SMTPSenderGmailPass, &EmailToDevsSettings::SMTPServer}) {
        Configure();
        EmailToDevsSettings::instance().*field = "";
        engine::LogCapture log;
        EmailTask task = EmailToDevs::Send("Broken save", "QUJD");
        ASSERT_TRUE(task.done());
        EXPECT_EQ(task.result(), "Error - can't send a message");
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_FALSE(PasswordLogged(log));
        // mailer_ lives through all the rounds, so this also covers the earlier ones.
        EXPECT_TRUE(mailer_.sent().empty());
    }
}

TEST_F(EmailToDevsTest, MalformedAddressFailsTheTaskBeforeSending) {
    // The second receiver holds a line break that would begin another mail header, so it must be
    // refused before the mailer sees it.
    for (const char* receiver : {"not-an-address", "devs@example.test\r\nBcc: x@y.z"}) {
        EmailToDevsSettings::instance().EmailReceiver = receiver;
        engine::LogCapture log;
        EmailTask task = EmailToDevs::Send("Broken save", "QUJD");
        ASSERT_TRUE(task.done());
        // Unlike a missing setting, a malformed address ends the task with an exception. Send
        // itself returns normally and result() throws it, so a caller who never asks for the
        // result has just the log entry.
        EXPECT_THROW(task.result(), std::invalid_argument);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    }
    EXPECT_TRUE(mailer_.sent().empty());
}

TEST_F(EmailToDevsTest, UnawaitedSendEndsOnTheMainThreadAtTheFramesEnd) {
    // The engine is created twice in a row (likely at the same address): the frame hook must
    // be live in the second one as well.
    for (int round = 0; round < 2; ++round) {
        engine::Engine engine;
        engine::LogCapture log;
        // Holding must start before Send, or the fake would answer at once and nothing would be
        // pending for the frame.
        mailer_.SetHold(true);
        mailer_.SetResult("Connection timed out");
        EmailTask awaited = EmailToDevs::Send("Broken save", "QUJD");
        (void)EmailToDevs::Send("Broken save", "QUJD");  // nobody keeps this one
        // A frame that passes while the mailer holds must neither finish the task nor log a
        // failure.
        engine.Step();
        EXPECT_FALSE(awaited.done());
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

        mailer_.Release();
        engine.Step();
        // One error comes from the kept task and one from the dropped one, so a send does not
        // depend on someone keeping its task. The capture is new in each round, so the count
        // starts from zero.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);  // both taken in by the frame
        EXPECT_TRUE(awaited.done());
        EXPECT_EQ(awaited.result(), "Error - can't send a message");
        mailer_.SetHold(false);
    }
}

}  // namespace
