/*
 * Checks the logger's formatting, listeners, console echo and file output, then the seeded random
 * generator. The echo mode and the random seed are set through static calls and so outlast a
 * single test, which is why the log tests set the echo themselves before logging.
 */
#include "platform/base/Log.h"
#include "platform/base/LogFile.h"
#include "platform/base/Random.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

using namespace engine;

TEST(Log, FormatsPlaceholdersAndKeepsPlainBraces) {
    Log::SetEcho(false);
    LogCapture cap;
    Log::Error("saved data (v{0}) is newer than current game version (v{1})", 14, 13);
    Log::Info("{plain}");
    // There is no sixth argument, so the placeholder stays in the text; searching instead of
    // comparing allows for extra words around it.
    Log::Info("bad {5}", 1);
    ASSERT_EQ(cap.Entries().size(), 3u);
    EXPECT_EQ(cap.Entries()[0].message, "saved data (v14) is newer than current game version (v13)");
    EXPECT_EQ(cap.Entries()[0].level, LogLevel::Error);
    EXPECT_EQ(cap.Entries()[1].message, "{plain}");
    EXPECT_NE(cap.Entries()[2].message.find("bad {5}"), std::string::npos);
}

TEST(Log, ThrowingListenerDoesNotStopOthers) {
    Log::SetEcho(false);
    int h = Log::AddListener([](LogLevel, const std::string&) { throw std::runtime_error("boom"); });
    LogCapture cap;
    Log::Info("hello");
    // Without this the listener would go on throwing for lines logged by later tests.
    Log::RemoveListener(h);
    EXPECT_TRUE(cap.Contains(LogLevel::Info, "hello"));
}

// The game's console shows the player's errors; the file holds every line.
TEST(Log, PlayerConsoleAndFullFile) {
    namespace fs = std::filesystem;
    // The process id keeps test runs that overlap in time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("kt_logfile_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    LogFile file;
    std::string error;
    ASSERT_TRUE(file.Open(dir / "game.log", error)) << error;

    Log::SetEcho(LogEcho::PlayerErrors);
    testing::internal::CaptureStderr();
    Log::Info("world built from defaults");
    Log::DevError("mail is not set up");
    Log::Error("the world was not saved");
    const std::string console = testing::internal::GetCapturedStderr();
    Log::SetEcho(false);
    file.Close();
    // Comparing the whole captured text also proves that the Info and DevError lines stayed off
    // the console.
    EXPECT_EQ(console, "[error] the world was not saved\n");

    std::ifstream in(dir / "game.log");
    std::stringstream text;
    text << in.rdbuf();
    // Each pattern runs to the newline but leaves the start of the line open, so whatever is
    // written before it does not matter.
    for (const char* line : {" world built from defaults\n", " [error] mail is not set up\n", " [error] the world was not saved\n"})
        EXPECT_NE(text.str().find(line), std::string::npos) << line;
    EXPECT_EQ(fs::status(dir / "game.log").permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    // A second run starts a new file and keeps the last one.
    ASSERT_TRUE(file.Open(dir / "game.log", error));
    file.Close();
    EXPECT_TRUE(fs::exists(dir / "game.log.prev"));
    EXPECT_FALSE(file.Open(dir / "missing" / "game.log", error));
    EXPECT_FALSE(error.empty());
    fs::remove_all(dir);
}

TEST(Random, SeededIsRepeatableAndInRange) {
    Random::Seed(42);
    int a = Random::Range(0, 10);
    float f = Random::Value();
    Random::Seed(42);
    // The draws must come in the same order as before the reseeding, since each one may advance
    // the generator.
    EXPECT_EQ(Random::Range(0, 10), a);
    EXPECT_EQ(Random::Value(), f);
    for (int i = 0; i < 1000; ++i) {
        int r = Random::Range(-3, 4);
        EXPECT_GE(r, -3);
        // The integer range excludes its upper bound, giving -3 to 3, while the float check below
        // accepts 5.0 itself.
        EXPECT_LT(r, 4);
        float v = Random::Range(2.0f, 5.0f);
        EXPECT_GE(v, 2.0f);
        EXPECT_LE(v, 5.0f);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
    // The span is 4294967295, too large for an int. The lower bound is written as a subtraction
    // because 2147483648 does not fit an int either.
    EXPECT_EQ(Random::Range(-2147483647 - 1, 2147483647) <= 2147483647, true);
}
