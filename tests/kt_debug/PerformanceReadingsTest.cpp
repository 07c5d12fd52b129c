// CPU readings from fixture files (/proc/stat and a /proc folder of process stats), the named
// stopwatches, and the debug sleep that slows every frame.
#include "PerformanceFixture.h"

#include <SDL2/SDL_cpuinfo.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>

namespace debugtest {
namespace {

using KestruneTools::DebugTools::CPUAndroid;
using KestruneTools::DebugTools::CPUPC;
using KestruneTools::DebugTools::DebugSleeps;
using KestruneTools::DebugTools::StopWatchByName;

class PerformanceReadingsTest : public PerformanceTest {
protected:
    void SetUp() override {
        PerformanceTest::SetUp();
        // The folder carries the test's name, so tests do not share files. It is emptied first in
        // case a stopped run left something behind.
        dir_ = std::filesystem::temp_directory_path() /
               ("kt_perf_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        PerformanceTest::TearDown();
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before any reading. Existing text is replaced, which lets a test change a counter file
    // between two readings.
    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    std::filesystem::path dir_;
};

// Each reading is a file's text (none: the file is missing) and the percentage it gives.
struct StatCase {
    const char* name;
    // Taken in order without a reset between them, so every reading after the first may depend on
    // the ones before it.
    std::vector<std::pair<std::optional<std::string>, int>> readings;
};

TEST_F(PerformanceReadingsTest, ProcStatReadingsAsATable) {
    const std::string big = "4611686018427387904";  // 2^62: far past 32 bits
    // Only the fourth value counts as idle: 0 0 0 50 25 25 0 is 50% busy. Later readings use
    // differences: from 10 0 10 60 to 40 0 10 70 is 30 busy and 10 idle, so 75%. The huge counters
    // grow by just 300 or 400, which doubles would lose, as they lie 1024 apart at 2^62; the
    // subtraction has to stay in integers. In the last case the counters kept from the first
    // reading give 10 busy and 0 idle, so 100%; starting afresh would give 33%.
    const StatCase cases[] = {
        {"missing file", {{std::nullopt, -1}}},
        {"no cpu line", {{"intr 1 2 3\nctxt 5\n", -1}}},
        {"not a number", {{"cpu  1 2 x 4 5 6 7\n", -1}}},
        {"beyond 64 bits", {{"cpu  99999999999999999999 0 0 1 0 0 0\n", -1}}},
        {"sum beyond 64 bits", {{"cpu  9223372036854775807 1 0 1 0 0 0\n", -1}}},
        {"too few values", {{"cpu  1 2 3\n", -1}}},
        {"first reading: since start", {{"cpu  10 0 10 60 0 0 0 0 0 0\ncpu0 1 1 1 1 1 1 1\n", 25}}},
        {"cpu line after others", {{"intr 5\ncpu  0 0 0 50 25 25 0\n", 50}}},
        {"equal counters", {{"cpu  10 0 10 60 0 0 0\n", 25}, {"cpu  10 0 10 60 0 0 0\n", 0}}},
        {"busy share between readings", {{"cpu  10 0 10 60 0 0 0\n", 25}, {"cpu  40 0 10 70 0 0 0\n", 75}}},
        {"huge counters", {{"cpu  " + big + " 0 0 " + big + " 0 0 0\n", 50},
                           {"cpu  " + big + " 300 0 " + big + " 0 0 100\n", 100},
                           {"cpu  " + big + " 600 0 4611686018427388204 0 0 100\n", 50}}},
        {"counters going back count as no change", {{"cpu  100 0 0 100 0 0 0\n", 50}, {"cpu  50 0 0 150 0 0 0\n", 0}}},
        {"a failed reading keeps the last counters", {{"cpu  10 0 10 60 0 0 0\n", 25}, {"cpu  1 x\n", -1},
                                                       {"cpu  20 0 10 60 0 0 0\n", 100}}},
    };
    const auto file = dir_ / "stat";
    CPUAndroid::SetStatPath(file.string());
    for (const StatCase& c : cases) {
        // Forgets the previous case's counters, so that each case begins with a first reading.
        CPUAndroid::Reset();
        int i = 0;
        for (const auto& [text, expected] : c.readings) {
            // Removed before every reading, so that a reading without text really finds no file.
            std::filesystem::remove(file);
            if (text) Write(file, *text);
            EXPECT_EQ(CPUAndroid::ReadCPUAndroid(), expected) << c.name << ", reading " << i;
            ++i;
        }
        EXPECT_LE(CPUAndroid::Last5CPUs.size(), 1u) << c.name;
    }
}

TEST_F(PerformanceReadingsTest, ProcessTimesOfEveryProcessOverRealTime) {
    // utime and stime are fields 14 and 15; a command name may hold spaces and parentheses.
    auto stat = [](int pid, const std::string& comm, long utime, long stime) {
        std::string line = std::to_string(pid) + " (" + comm + ") S";
        // Fields 4 to 13 are filled with ten zeros, which puts the two times at fields 14 and 15.
        for (int f = 4; f <= 13; ++f) line += " 0";
        return line + " " + std::to_string(utime) + " " + std::to_string(stime) + " 0 0 20 0\n";
    };
    Write(dir_ / "1" / "stat", stat(1, "init", 100, 50));
    Write(dir_ / "42" / "stat", stat(42, "my (odd) name", 30, 20));
    Write(dir_ / "self" / "stat", stat(7, "not a pid folder", 1000, 1000));
    Write(dir_ / "77" / "stat", "77 (broken");
    CPUPC::SetProcRoot(dir_.string());
    CPUPC::SetTicksPerSecond(100);
    // Process 1 gives 100 + 50 and process 42 gives 30 + 20. The folder "self" is skipped because
    // its name is not a number, and the broken line adds nothing.
    EXPECT_EQ(CPUPC::SumProcessTicks(), 200);

    Steps(60);  // one second of real time on the test clock
    EXPECT_EQ(CPUPC::ReadCPUPC(), -1) << "the first reading only takes the baseline";
    // The share is taken over all processors. With four of them, 400 more ticks at 100 ticks per
    // second fill the whole second, so the reading is 100 on any machine.
    const int cpus = std::max(SDL_GetCPUCount(), 1);
    // Each processor busy for the whole next second: 100 ticks per processor.
    Write(dir_ / "1" / "stat", stat(1, "init", 100 + 100L * cpus, 50));
    Steps(60);
    EXPECT_NEAR(CPUPC::ReadCPUPC(), 100, 1);
    // The sum of ticks falls below the previous one here, and the difference would be negative
    // without a lower bound of 0.
    Write(dir_ / "1" / "stat", stat(1, "init", 0, 0));  // the busy process ended
    Steps(60);
    EXPECT_EQ(CPUPC::ReadCPUPC(), 0) << "time taken away by ended processes is no negative share";

    CPUPC::SetProcRoot((dir_ / "none").string());
    EXPECT_EQ(CPUPC::ReadCPUPC(), -1) << "no /proc to read";
}

TEST_F(PerformanceReadingsTest, StopwatchRunsAddUpAndListLargestFirst) {
    struct Run {
        const char* name;
        std::int64_t ms;
    };
    const Run runs[] = {{"load", 30}, {"load", 20}, {"draw", 70}, {"tick", 5}};
    for (const Run& r : runs) {
        ASSERT_TRUE(StopWatchByName::Start(r.name));
        EXPECT_TRUE(StopWatchByName::IsStarted(r.name));
        // The stopwatch counts in units of 100 nanoseconds, so 10000 of them make a millisecond.
        StopWatchByName::AdvanceForTests(r.ms * 10000);
        ASSERT_TRUE(StopWatchByName::Stop(r.name));
    }
    ASSERT_TRUE(StopWatchByName::Start("open"));
    EXPECT_EQ(StopWatchByName::GetMs("load"), 50);
    EXPECT_EQ(StopWatchByName::GetMs("open"), -1) << "started, never stopped";
    EXPECT_EQ(StopWatchByName::GetMs("never"), -1);
    using Data = StopWatchByName::Data;
    // Each entry holds the name, the total in milliseconds and the number of finished runs: "load"
    // has 30 + 20 = 50 in 2 runs. "open" is still running and is not listed.
    EXPECT_EQ(StopWatchByName::GetData(), (std::vector<Data>{{"draw", 70, 1}, {"load", 50, 2}, {"tick", 5, 1}}));

    InfoLog info;
    StopWatchByName::Log();
    // All stopwatches go out as one log line with line breaks inside, in the same order as
    // GetData.
    ASSERT_EQ(info.lines.size(), 1u);
    EXPECT_EQ(info.lines[0], "draw 0.07s x1\nload 0.05s x2\ntick 0.005s x1");

    StopWatchByName::Clear();
    EXPECT_TRUE(StopWatchByName::GetData().empty());
    EXPECT_FALSE(StopWatchByName::IsStarted("open"));
    info.lines.clear();
    StopWatchByName::Log();
    EXPECT_EQ(info.lines, std::vector<std::string>{"NoItems"});
}

TEST_F(PerformanceReadingsTest, StopwatchMisuseIsRefusedWithAnError) {
    struct Case {
        const char* name;
        std::function<bool()> call;
    };
    // In the first case the first start succeeds and the second is refused, so the whole
    // expression is false with exactly one error.
    const Case cases[] = {
        {"start of a running name", [] { return StopWatchByName::Start("a") && StopWatchByName::Start("a"); }},
        {"stop of a name not running", [] { return StopWatchByName::Stop("b"); }},
        {"stop-start with nothing to stop", [] { return StopWatchByName::StopStart("c", "d"); }},
    };
    for (const Case& c : cases) {
        // The first case leaves "a" running, so each case clears the stopwatches and takes a new
        // error log.
        StopWatchByName::Clear();
        testsupport::ErrorLog errors;
        EXPECT_FALSE(c.call()) << c.name;
        EXPECT_EQ(errors.count(), 1) << c.name;
    }
    StopWatchByName::Clear();
    ASSERT_TRUE(StopWatchByName::Start("a"));
    // 100000 units are 10 ms. They pass before the refused start, so a start that restarted the
    // run would leave "a" at 0.
    StopWatchByName::AdvanceForTests(100000);
    ASSERT_FALSE(StopWatchByName::Start("a"));
    ASSERT_TRUE(StopWatchByName::StopStart("a", "b"));
    EXPECT_EQ(StopWatchByName::GetMs("a"), 10) << "the refused start left the first run as it was";
    EXPECT_TRUE(StopWatchByName::IsStarted("b"));
}

TEST_F(PerformanceReadingsTest, DebugSleepMakesFramesAtLeastThatLong) {
    // The sleeping object is made on demand: there is none until SetSleepMS is first called.
    EXPECT_EQ(DebugSleeps::instance(), nullptr);
    DebugSleeps::SetSleepMS(20);
    ASSERT_NE(DebugSleeps::instance(), nullptr);
    EXPECT_EQ(DebugSleeps::instance()->gameObject().name(), "DebugSleeps");
    Steps(1);  // its first frame
    for (int i = 0; i < 3; ++i) {
        // The test clock does not show a sleep, so the frame is timed with the real clock. Only
        // the lower bound is checked, because a sleep may last longer than asked.
        const auto start = std::chrono::steady_clock::now();
        Steps(1);
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20)) << i;
    }
    DebugSleeps::SetSleepMS(0);
    const auto start = std::chrono::steady_clock::now();
    Steps(1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20)) << "0 stops the slowdown";
    EXPECT_NE(DebugSleeps::instance(), nullptr) << "the object stays";
}

TEST_F(PerformanceReadingsTest, DebugSleepIsBounded) {
    testsupport::ErrorLog errors;
    DebugSleeps::SetSleepMS(600000);  // a typo of ten minutes
    EXPECT_EQ(DebugSleeps::sleepMS(), DebugSleeps::kMaxSleepMS);
    EXPECT_EQ(errors.count(), 1);
    // Only the upper end is bounded. A negative value is kept as given and has the same effect as
    // 0.
    DebugSleeps::SetSleepMS(-5);
    EXPECT_EQ(DebugSleeps::sleepMS(), -5) << "0 or less only stops the sleeping";
}

}  // namespace
}  // namespace debugtest
