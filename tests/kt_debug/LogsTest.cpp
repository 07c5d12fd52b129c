// Log capture bounds, the logs tab's rows and texts, and mailing the logs to a real SMTP server
// on loopback through the shipped mail path.
#include "DebugPanelFixture.h"
#include "tests/support/LoopbackSmtpServer.h"

#include "platform/base/Log.h"
#include "toolkit/DebugTools/Logs/LogsCapturer.h"
#include "toolkit/DebugTools/Logs/LogsDebugView.h"
#include "toolkit/Services/Email.h"
#include "toolkit/Services/EmailToDevs.h"
#include "toolkit/Services/EmailToDevsSettings.h"
#include "toolkit/core/Utils/StringUtils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <thread>

namespace debugtest {
namespace {

using KestruneTools::LogsCapturer;
using KestruneTools::LogsDebugView;
using KestruneTools::LogType;

class LogsTest : public DebugPanelTest {
protected:
    void SetUp() override {
        DebugPanelTest::SetUp();
        engine::Application::SetDeviceModelProvider([] { return std::string("Pixel 7"); });
        KestruneTools::EmailToDevs::SetBuildInfoProvider([] { return std::string("1.0(3)-test"); });
        // Both functions hold a pointer to this test object, so TearDown has to remove them before
        // the object is gone.
        KestruneTools::StringUtils::SetClipboardBackend(
            {[this](const std::string& t) { clipboard = t; }, [this] { return std::optional<std::string>(clipboard); }});
    }
    void TearDown() override {
        // The providers are static, so they are taken out here or the next test would still call
        // them.
        KestruneTools::StringUtils::SetClipboardBackend({});
        KestruneTools::EmailToDevs::SetBuildInfoProvider({});
        engine::Application::SetDeviceModelProvider({});
        DebugPanelTest::TearDown();
    }
    // Creates the capturer if there is none, which lets a test feed it without a panel. A test
    // that asks whether one exists must use existing() instead.
    LogsCapturer& Capturer() { return LogsCapturer::EnsureExists(); }
    static std::vector<LogType> Types(const LogsCapturer& c) {
        std::vector<LogType> out;
        for (const auto& e : c.capturedLogs()) out.push_back(e.type);
        return out;
    }
    std::string clipboard;
};

// Errors and exceptions share a limit of 10, plain messages and asserts one of 40. A full class
// drops newcomers and keeps its oldest entries, and one class being full does not block the other.
TEST_F(LogsTest, CaptureKeepsTheFirstEntriesOfEachClass) {
    LogsCapturer& c = Capturer();
    // Fifteen errors leave 0 to 9, so the message after them is entry 10 and the total is 11.
    for (int i = 0; i < 15; ++i) c.OnLogReceived("error " + std::to_string(i), "", LogType::Error);
    c.OnLogReceived("message", "", LogType::Log);
    ASSERT_EQ(c.capturedLogs().size(), 11u);
    EXPECT_EQ(c.capturedLogs()[9].logString, "error 9");
    EXPECT_EQ(c.capturedLogs()[10].logString, "message");

    c.ClearLogs();
    // Even numbers are plain messages and odd ones asserts, 41 together: m0 to m39 fill the limit
    // and m40 is dropped. The exception still fits as entry 40 because it counts with the errors.
    for (int i = 0; i < 41; ++i) c.OnLogReceived("m" + std::to_string(i), "", i % 2 ? LogType::Assert : LogType::Log);
    c.OnLogReceived("late error", "", LogType::Exception);
    ASSERT_EQ(c.capturedLogs().size(), 41u);
    EXPECT_EQ(c.capturedLogs()[39].logString, "m39");
    EXPECT_EQ(c.capturedLogs()[40].logString, "late error");

    c.OnLogReceived("warned", "", LogType::Warning);
    EXPECT_EQ(c.capturedLogs().size(), 41u) << "warnings are never kept";

    c.ClearLogs();
    for (int i = 0; i < 12; ++i) c.OnLogReceived("again", "", LogType::Error);
    EXPECT_EQ(c.capturedLogs().size(), 10u) << "a clear takes ten errors again";
}

TEST_F(LogsTest, CapturesTheEngineLogFromThePanelsCreation) {
    // Logged before there is a capturer, so it must be missing from the two entries expected
    // below.
    engine::Log::Info("before the panel");
    settings().itemViews = {"KestruneTools.LogsDebugView"};
    MakePanel();
    ASSERT_NE(LogsCapturer::existing(), nullptr);
    // The entry holds the finished text, with {0} already replaced, and not the pattern.
    engine::Log::Info("hello {0}", 1);
    engine::Log::Error("broken {0}", "save");
    const auto& logs = LogsCapturer::existing()->capturedLogs();
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0].logString, "hello 1");
    EXPECT_EQ(logs[0].type, LogType::Log);
    EXPECT_EQ(logs[1].type, LogType::Error);
}

TEST_F(LogsTest, NoCaptureWhenTheLogsItemIsDisabled) {
    settings().itemViews = {"KestruneTools.LogsDebugView"};
    settings().disabledModules = {"DEBUG_LOGS"};
    KestruneTools::DebugPanel& panel = MakePanel();
    engine::Log::Error("nobody keeps this");
    // Asks existing(), since EnsureExists would create the very object whose absence is tested.
    EXPECT_EQ(LogsCapturer::existing(), nullptr);
    EXPECT_EQ(panel.FindTab("Logs"), -1);
}

TEST_F(LogsTest, TextsOfTheEntriesAndOfCopyAll) {
    LogsCapturer& c = Capturer();
    c.CopyAllLogs();
    // The hour and minute vary from run to run, so they are matched by pattern. With no logs the
    // text is the subject line and its line break, nothing more.
    EXPECT_TRUE(std::regex_match(clipboard, std::regex(R"(0 Logs from Sewing Pixel 7 \d\d:\d\d build 1\.0\(3\)-test\n)")))
        << clipboard;
    c.OnLogReceived("first", "at a()", LogType::Log);
    c.OnLogReceived("second", "", LogType::Assert);
    const auto [title, body] = c.GetAllLogsString();
    EXPECT_EQ(title, "2 Logs");
    // An entry is its type, a colon, the message, a line break and the stack, followed by two line
    // breaks. An empty stack therefore leaves three in a row, as after "second".
    EXPECT_EQ(body, "Log:first\nat a()\n\nAssert:second\n\n\n");
    EXPECT_EQ(c.capturedLogs()[0].ToString(), "Log:first\nat a()");
}

TEST_F(LogsTest, RowsFollowTheCaptureAndSelect) {
    settings().itemViews = {"KestruneTools.LogsDebugView"};
    KestruneTools::DebugPanel& panel = MakePanel();
    panel.OnOpenPressed();
    engine::Log::Info("one");
    engine::Log::Error("two");
    // The rows are brought up to date by the running view, so frames must pass between logging and
    // reading them.
    Steps(2);
    auto* view = panel.page(0)->items->front().get();
    auto& logs = dynamic_cast<LogsDebugView&>(*view);
    ASSERT_GE(logs.views.size(), 2u);
    EXPECT_EQ(logs.views[0]->message.text, "one");
    EXPECT_FALSE(logs.views[0]->errorMarkShown());
    EXPECT_TRUE(logs.views[1]->errorMarkShown());
    EXPECT_EQ(logs.systemInfo->text, "Pixel 7, Unknown, Unknown");
    // Selecting a row deselects the others and copies its text to the detail view, which is what
    // the copy button then uses.
    logs.views[1]->message.Press();
    EXPECT_TRUE(logs.views[1]->message.selected);
    EXPECT_FALSE(logs.views[0]->message.selected);
    EXPECT_EQ(logs.selectedView.message.text, "two");
    logs.selectedView.OnCopyPressed();
    // The line break at the end is the one before the stack, which is empty here.
    EXPECT_EQ(clipboard, "Error:two\n");

    logs.ClearLogs();
    Steps(1);
    // Clearing the capture keeps the row objects for reuse, so a check on their number would prove
    // nothing; what matters is that they are hidden.
    for (const auto& row : logs.views) EXPECT_FALSE(row->shown()) << "rows are kept and hidden";
    KestruneTools::LogEntry assertEntry{"check", "", LogType::Assert};
    KestruneTools::LogEntryView row;
    row.Show(assertEntry, nullptr);
    EXPECT_TRUE(row.errorMarkShown()) << "an assert shows the error mark";
}

// Mail goes through EmailToDevs and the SMTP mailer to the loopback server.
class LogsMailTest : public LogsTest {
protected:
    // One server serves the whole suite. Its start error is stored and asserted in SetUp, so each
    // test reports a failed start instead of a mail that does not arrive.
    static void SetUpTestSuite() { startError_ = server_.Start(); }
    static void TearDownTestSuite() { server_.Stop(); }
    void SetUp() override {
        LogsTest::SetUp();
        ASSERT_EQ(startError_, "");
        // The server is shared, so mails from the test before are dropped to keep the counts
        // exact.
        server_.ClearReceived();
        // The settings are one static object that the lines below change through a reference, so a
        // copy is kept for TearDown to put back.
        saved_ = KestruneTools::EmailToDevsSettings::instance();
        auto& s = KestruneTools::EmailToDevsSettings::instance();
        // Begins with empty settings, so no shipped account or receiver can remain in a test mail.
        s = {};
        s.EmailReceiver = "devs@example.test";
        s.SMTPSenderGmail = testsupport::LoopbackSmtpServer::kUser;
        s.SMTPSenderGmailPass = testsupport::LoopbackSmtpServer::kPassword;
        s.SMTPServer = "127.0.0.1";
        s.SMTPPort = server_.port();
        // The client needs this CA file to accept the TLS certificate of the loopback server.
        s.CAFile = server_.caFile();
        KestruneTools::Email::SetMailer(nullptr);
        settings().itemViews = {"KestruneTools.LogsDebugView"};
    }
    void TearDown() override {
        // Comes first, while the view and the test settings are still in place.
        KestruneTools::Email::Poll();
        KestruneTools::EmailToDevsSettings::instance() = saved_;
        LogsTest::TearDown();
    }
    LogsDebugView& OpenLogsTab() {
        KestruneTools::DebugPanel& panel = MakePanel();
        panel.OnOpenPressed();
        // The list holds the logs view alone, so it is the first item of page 0. The page owns it,
        // and the reference lasts as long as the panel.
        return dynamic_cast<LogsDebugView&>(*panel.page(0)->items->front());
    }
    // Steps frames until the status leaves "sending email..." (at most 40 s).
    std::string AwaitStatus(LogsDebugView& view) {
        // Call this after the send has begun; with any other status it returns at once. If time
        // runs out it returns the sending text, so the caller's comparison fails instead of
        // hanging.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(40);
        while (view.emailingStatus->text == LogsDebugView::kSending && std::chrono::steady_clock::now() < deadline) {
            Steps(1);
            // Stepped frames take hardly any real time, so the pause gives the mail exchange a
            // chance to advance.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return view.emailingStatus->text;
    }

    static inline testsupport::LoopbackSmtpServer server_;
    static inline std::string startError_;
    KestruneTools::EmailToDevsSettings saved_;
};

TEST_F(LogsMailTest, MailsTheLogsWithTheirSubjectAndBody) {
    LogsDebugView& view = OpenLogsTab();
    // Opening the panel may have logged lines of its own, and the subject and body below expect
    // exactly two entries.
    LogsCapturer::existing()->ClearLogs();
    engine::Log::Info("level 1 started");
    engine::Log::Error("hole {0} lost", 3);
    view.FindControl<KestruneTools::DebugButton>("Email logs")->Press();
    // No frame has run since the press, so the status must change in the button's own handler.
    EXPECT_EQ(view.emailingStatus->text, "sending email...");
    EXPECT_EQ(AwaitStatus(view), "email sent successfully");
    const auto mails = server_.Received();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_TRUE(mails[0]["tls"].get<bool>());
    EXPECT_EQ(mails[0]["rcpt_tos"], nlohmann::json::array({"devs@example.test"}));
    EXPECT_TRUE(std::regex_match(mails[0]["subject"].get<std::string>(),
                                 std::regex(R"(2 Logs from Sewing Pixel 7 \d\d:\d\d build 1\.0\(3\)-test)")))
        << mails[0]["subject"];
    EXPECT_EQ(mails[0]["body"], "Log:level 1 started\n\n\nError:hole 3 lost\n\n\n");
}

TEST_F(LogsMailTest, AFailedMailShowsItsError) {
    // Changed after SetUp but before the send. The server refuses the login, so the test expects
    // an error on the screen and no mail received.
    KestruneTools::EmailToDevsSettings::instance().SMTPSenderGmailPass = "wrongwrongwrongw";
    LogsDebugView& view = OpenLogsTab();
    view.EmailLogs();
    EXPECT_EQ(AwaitStatus(view), "Error - can't send a message");
    EXPECT_TRUE(server_.Received().empty());
}

TEST_F(LogsMailTest, MissingSettingsAndMalformedAddressesShowAnErrorAtOnce) {
    const struct {
        // A plain function pointer is enough because the lambdas capture nothing.
        const char* what;
        void (*change)(KestruneTools::EmailToDevsSettings&);
    } cases[] = {
        {"no account", [](KestruneTools::EmailToDevsSettings& s) { s.SMTPSenderGmail.clear(); }},
        {"no server", [](KestruneTools::EmailToDevsSettings& s) { s.SMTPServer.clear(); }},
        {"malformed receiver", [](KestruneTools::EmailToDevsSettings& s) { s.EmailReceiver = "devs@example.test\r\nRCPT TO:<x@y>"; }},
        {"malformed sender", [](KestruneTools::EmailToDevsSettings& s) { s.SMTPSenderGmail = "not an address"; }},
    };
    // One view is used for all cases, so an error left by one case must not keep the next from
    // starting its own attempt. The receiver with a line break matters because SMTP ends a command
    // there, and the rest would be read as a second recipient.
    LogsDebugView& view = OpenLogsTab();
    for (const auto& c : cases) {
        auto& s = KestruneTools::EmailToDevsSettings::instance();
        const auto good = s;
        c.change(s);
        view.EmailLogs();
        const std::string status = AwaitStatus(view);
        EXPECT_NE(status, LogsDebugView::kSending) << c.what;
        EXPECT_NE(status, LogsDebugView::kSent) << c.what;
        EXPECT_FALSE(status.empty()) << c.what;
        // Puts the working settings back, so each case has a single thing wrong.
        s = good;
    }
    EXPECT_TRUE(server_.Received().empty());
}

// The result arrives while nothing of the panel is shown. The view reference stays valid because
// closing a panel keeps the items of its pages.
TEST_F(LogsMailTest, ASendThatEndsWhileThePanelIsClosedStillReports) {
    LogsDebugView& view = OpenLogsTab();
    view.EmailLogs();
    KestruneTools::DebugPanel* panel = KestruneTools::DebugPanel::instance();
    panel->OnClosePressed();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(40);
    // Waits for the server and not for the status text, since the point is to let the mail arrive
    // while the panel is closed. The later wait shares this deadline, so both together take at
    // most about 40 seconds.
    while (server_.Received().empty() && std::chrono::steady_clock::now() < deadline) {
        Steps(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Steps(2);
    panel->OnOpenPressed();
    // The server has the message; the client's send ends when the server's last answer is
    // read, which on a loaded machine may come a few frames after the panel is open again.
    while (view.emailingStatus->text != "email sent successfully" && std::chrono::steady_clock::now() < deadline) {
        Steps(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(view.emailingStatus->text, "email sent successfully");
}

}  // namespace
}  // namespace debugtest
