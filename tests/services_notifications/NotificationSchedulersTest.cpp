// The notification schedulers: the desktop's keeps its pending notifications in a file that
// outlives the scheduler, reports at its start those whose time has passed, writes atomically
// and sets an unreadable file aside; local date-times count ticks from year 1.
#include "platform/services/Notifications/FileNotificationScheduler.h"
#include "platform/services/Notifications/InMemoryNotificationScheduler.h"
#include "platform/services/Notifications/LocalDateTime.h"

#include "platform/base/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using services::FileNotificationScheduler;
using services::LocalDateTime;
using services::LocalNotification;

// Date arithmetic is checked first, then the scheduler that keeps notifications in a file, then
// the one in memory. The file tests drive time by hand: the fixture's clock reads its now field at
// each call, and a restart is played by letting one scheduler go out of scope and making another
// on the same path. What the second one finds shows what survived. At dereferences the result of
// FromParts unchecked, so it must be given parts that form a real date.
LocalDateTime At(int y, int mo, int d, int h, int mi = 0, int s = 0) { return *LocalDateTime::FromParts(y, mo, d, h, mi, s); }

TEST(LocalDateTime, TicksPartsAndFormats) {
    struct Case {
        int y, mo, d, h, mi, s;
        std::int64_t ticks;
        const char* iso;
    };
    // A tick is 100 ns, so a second has 10,000,000. From 2024-02-29T23:59:59 to
    // 2024-03-15T18:00:00 are 14 days, 18 hours and 1 second, or 1,274,401 seconds, and the two
    // tick values differ by 12,744,010,000,000.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, "0001-01-01T00:00:00"},
        {1970, 1, 1, 0, 0, 0, 621355968000000000, "1970-01-01T00:00:00"},
        {2024, 2, 29, 23, 59, 59, 638448479990000000, "2024-02-29T23:59:59"},
        {2024, 3, 15, 18, 0, 0, 638461224000000000, "2024-03-15T18:00:00"},
        {9999, 12, 31, 23, 59, 59, 3155378975990000000, "9999-12-31T23:59:59"},
    };
    for (const Case& c : cases) {
        const LocalDateTime t = At(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.ticks(), c.ticks) << c.iso;
        EXPECT_EQ(t.IsoString(), c.iso);
        EXPECT_EQ(t.year(), c.y);
        EXPECT_EQ(t.month(), c.mo);
        EXPECT_EQ(t.day(), c.d);
    }
    EXPECT_EQ(At(2024, 3, 15, 18, 5, 9).LongTimeString(), "18:05:09");
    EXPECT_EQ(At(2024, 2, 28, 18).AddDays(1).IsoString(), "2024-02-29T18:00:00");
    EXPECT_EQ(At(2023, 12, 31, 23, 59, 59).AddSeconds(1).IsoString(), "2024-01-01T00:00:00");
    // 2023 is no leap year, months end at 12, years begin at 1 and hours end at 23; each of these
    // gives an empty optional, not a corrected date.
    for (auto bad : {LocalDateTime::FromParts(2023, 2, 29), LocalDateTime::FromParts(2024, 13, 1),
                     LocalDateTime::FromParts(0, 1, 1), LocalDateTime::FromParts(2024, 1, 1, 24)})
        EXPECT_FALSE(bad.has_value());
    // Out of range and non-finite arithmetic clamps to the range of dates.
    EXPECT_EQ(At(9999, 12, 31, 0).AddDays(5).ticks(), LocalDateTime::kMaxTicks);
    EXPECT_EQ(At(1, 1, 2, 0).AddDays(-5).ticks(), 0);
    EXPECT_EQ(At(2000, 1, 1, 0).AddDays(std::numeric_limits<double>::infinity()).ticks(), LocalDateTime::kMaxTicks);
    EXPECT_EQ(At(2000, 1, 1, 0).AddDays(std::nan("")).ticks(), 0);
    const LocalDateTime now = LocalDateTime::Now();
    EXPECT_GE(now.year(), 2024);
}

class FileScheduler : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        static int counter = 0;
        // Process id and counter keep parallel test programs, and the tests within one, out of
        // each other's folders. SetUp does not create the folder, so the scheduler has to do it
        // when it saves.
        dir = fs::temp_directory_path() / ("kt_notifications_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        fs::remove_all(dir);
        file = dir / FileNotificationScheduler::kFileName;
    }
    void TearDown() override { fs::remove_all(dir); }

    FileNotificationScheduler Make() {
        // The clock captures this, so a scheduler must not outlive the fixture; a later change of
        // now reaches schedulers already made.
        return FileNotificationScheduler(file, [this] { return now; });
    }
    static LocalNotification Note(const std::string& body, LocalDateTime when) { return {"", body, when}; }

    fs::path dir;
    fs::path file;
    LocalDateTime now = At(2024, 3, 15, 18);
};

TEST_F(FileScheduler, PendingNotificationsOutliveTheScheduler) {
    {
        auto s = Make();
        engine::LogCapture log;
        EXPECT_TRUE(s.CreateNotification().has_value());
        EXPECT_EQ(s.Schedule(Note("We miss you! :(", At(2024, 3, 16, 18))), 1);
        EXPECT_EQ(s.Schedule(Note("second", At(2024, 3, 17, 9))), 2);
        s.Cancel(1);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                                 "local notification scheduled #1 at 2024-03-16T18:00:00: \"\" / \"We miss you! :(\""));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "local notification cancelled #1"));
    }
    EXPECT_TRUE(fs::exists(file));
    EXPECT_FALSE(fs::exists(file.string() + ".tmp")) << "the temporary file was renamed over the file";
    auto again = Make();
    ASSERT_EQ(again.pending().size(), 1u);
    EXPECT_EQ(again.pending()[0].id, 2);
    EXPECT_EQ(again.pending()[0].notification, Note("second", At(2024, 3, 17, 9)));
    EXPECT_TRUE(again.delivered().empty());
    EXPECT_EQ(again.Schedule(Note("third", At(2024, 3, 18, 9))), 3) << "ids are never given twice";
}

TEST_F(FileScheduler, AtStartTheNotificationsWhoseTimeHasPassedAreReportedAndDropped) {
    {
        auto s = Make();
        s.Schedule(Note("later", At(2024, 3, 20, 9)));
        s.Schedule(Note("tomorrow", At(2024, 3, 16, 18)));
        s.Schedule(Note("in an hour", At(2024, 3, 15, 19)));
    }
    // At 17 March 00:00, #3 of 15 March 19:00 and #2 of 16 March 18:00 are due, while #1 of 20
    // March 09:00 waits. They were scheduled latest first, so the order of delivered has to come
    // from their times, not their ids.
    now = At(2024, 3, 17, 0);
    engine::LogCapture log;
    auto s = Make();
    ASSERT_EQ(s.delivered().size(), 2u);
    EXPECT_EQ(s.delivered()[0].notification.body, "in an hour") << "in the order of their times";
    EXPECT_EQ(s.delivered()[1].notification.body, "tomorrow");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "local notification delivered #3 at 2024-03-15T19:00:00"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "local notifications: 3 kept from the last run, 2 due, 1 still waiting"));
    ASSERT_EQ(s.pending().size(), 1u);
    EXPECT_EQ(s.pending()[0].notification.body, "later");
    // Delivered once: the next start reports nothing again.
    engine::LogCapture second;
    auto next = Make();
    EXPECT_TRUE(next.delivered().empty());
    EXPECT_EQ(next.pending().size(), 1u);
}

TEST_F(FileScheduler, AnUnreadableFileIsSetAsideAndNeverOverwritten) {
    // In turn: text that is not JSON, an array in place of an object, no pending list, an id that
    // is not a number, and a negative counter.
    const char* broken[] = {"{not json", "[]", R"({"nextId": 1})", R"({"nextId": 1, "pending": [{"id": "x"}]})",
                            R"({"nextId": -4, "pending": []})"};
    for (const char* text : broken) {
        // Without this, a .broken file left by the case before would satisfy the check below.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The stream is a temporary that closes at the end of the statement, so the text is
        // written out before Make reads the file.
        std::ofstream(file, std::ios::binary) << text;
        engine::LogCapture log;
        auto s = Make();
        EXPECT_TRUE(s.pending().empty()) << text;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 2) << text;
        EXPECT_TRUE(fs::exists(file.string() + ".broken")) << text;
        EXPECT_EQ(s.Schedule(Note("fresh", At(2024, 3, 16, 18))), 1);
        std::ifstream in(file.string() + ".broken", std::ios::binary);
        std::stringstream kept;
        kept << in.rdbuf();
        EXPECT_EQ(kept.str(), text) << "the broken file is kept as it was";
    }
}

TEST_F(FileScheduler, AStoredCounterBehindItsIdsNeverGivesAnIdTwice) {
    fs::create_directories(dir);
    std::ofstream(file, std::ios::binary)
        << R"({"nextId": 1, "pending": [{"id": 7, "title": "", "body": "b", "ticks": 638462088000000000}]})";
    // nextId says 1 but id 7 is in use, so the next id is 8. The stored ticks are
    // 2024-03-16T18:00:00, one day after now, so #7 is not yet due.
    auto s = Make();
    EXPECT_EQ(s.Schedule(Note("next", At(2024, 3, 16, 19))), 8);
}

TEST(InMemoryScheduler, RecordsAndUnsupportedPlatforms) {
    services::InMemoryNotificationScheduler s;
    EXPECT_EQ(s.Schedule({"t", "b", At(2024, 1, 1, 0)}), 1);
    EXPECT_EQ(s.Schedule({"t", "c", At(2024, 1, 1, 0)}), 2);
    s.Cancel(1);
    s.Cancel(9);
    ASSERT_EQ(s.pending().size(), 1u);
    EXPECT_EQ(s.pending()[0].id, 2);
    // records is a history: two schedules and two cancels make 4. The cancel of the unknown id 9
    // counts as well, although it changes nothing in pending.
    EXPECT_EQ(s.records().size(), 4u);
    s.SetSupported(false);
    EXPECT_FALSE(s.CreateNotification().has_value());
}

}  // namespace
