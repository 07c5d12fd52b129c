// The stored preferences file: kinds, persistence across processes, atomic replacement and
// broken files kept aside.
#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using engine::PlayerPrefs;

namespace {

// Gives a test its own empty preferences folder for as long as the object lives. Declare it before
// the first PlayerPrefs call: the constructor redirects the data path and drops held values, and
// the destructor drops them again before the folder goes.
class PrefsFolder {
public:
    PrefsFolder() {
        static int counter = 0;
        // The process id keeps test programs running at the same time apart, and the counter
        // separates the folders made within one process.
        dir_ = fs::temp_directory_path() / ("kt_prefs_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        engine::Application::SetDataPath(dir_.string());
        // Reload has to follow SetDataPath, otherwise values held from an earlier folder could
        // still answer the next read.
        PlayerPrefs::Reload();
    }
    ~PrefsFolder() {
        PlayerPrefs::Reload();
        // The error_code form reports a failed removal instead of throwing, which inside a
        // destructor would end the program.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    const fs::path& dir() const { return dir_; }
    fs::path file() const { return dir_ / PlayerPrefs::kFileName; }

private:
    fs::path dir_;
};

// Returns the bytes unchanged. A file that cannot be opened gives an empty string, so comparing
// with a non-empty expected text fails.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces any existing content; binary mode keeps the bytes identical to the text that ReadText
// is later compared with.
void WriteText(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
};

}  // namespace

TEST_F(PlayerPrefsTest, KindsDefaultsAndDeletion) {
    PrefsFolder folder;
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("a", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("a", "x"), "x");

    PlayerPrefs::SetInt("i", -5);
    PlayerPrefs::SetFloat("f", 0.1f);
    PlayerPrefs::SetString("s", "n\u00e4me \"quoted\"");
    EXPECT_EQ(PlayerPrefs::GetInt("i"), -5);
    // Exact equality is meant here: the value read must be the very float that was set, not a near
    // one.
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "n\u00e4me \"quoted\"");
    // Another kind reads as the default; setting another kind replaces the value.
    EXPECT_EQ(PlayerPrefs::GetFloat("i", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("s", 3), 3);
    PlayerPrefs::SetString("i", "now text");
    EXPECT_EQ(PlayerPrefs::GetInt("i", 9), 9);

    PlayerPrefs::DeleteKey("i");
    EXPECT_FALSE(PlayerPrefs::HasKey("i"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("f"));
    // Reading again from the stored file shows that DeleteAll reached it; a deletion in memory
    // alone would bring "s" back.
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("s"));
}

TEST_F(PlayerPrefsTest, ValuesSurviveReloadExactly) {
    PrefsFolder folder;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The lowest finite float, the smallest normal one and both infinities are the edges of the
    // range. JSON has no number for an infinity or a NaN, so those need a stored form of their
    // own.
    const float floats[] = {0.1f, -3.4028235e38f, 1.17549435e-38f, inf, -inf};
    for (int i = 0; i < 5; ++i) PlayerPrefs::SetFloat("f" + std::to_string(i), floats[i]);
    PlayerPrefs::SetFloat("nan", nan);
    PlayerPrefs::SetInt("min", std::numeric_limits<std::int32_t>::min());
    PlayerPrefs::SetInt("max", std::numeric_limits<std::int32_t>::max());
    // No save call comes before this, so the setters themselves must have put the values in the
    // file.
    PlayerPrefs::Reload();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(PlayerPrefs::GetFloat("f" + std::to_string(i)), floats[i]) << i;
    // NaN is unequal to itself, so it is kept out of the array and tested with isnan.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<std::int32_t>::max());
}

// Run only as the child of the test below: reads what the parent stored.
TEST(PlayerPrefsChild, ReadsBack) {
    const char* dir = std::getenv("KT_PREFS_CHILD_DIR");
    if (!dir) GTEST_SKIP() << "runs as a child process of SurviveTheProcess";
    engine::Application::SetDataPath(dir);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("defaultFPSSet"), 30);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ann");
    PlayerPrefs::SetInt("fromChild", 1);
}

TEST_F(PlayerPrefsTest, SurviveTheProcess) {
    PrefsFolder folder;
    PlayerPrefs::SetInt("defaultFPSSet", 30);
    PlayerPrefs::SetFloat("volume", 0.75f);
    PlayerPrefs::SetString("name", "Ann");

    // On Linux this link names the running program, so the child is this same test binary,
    // narrowed by the filter to ReadsBack.
    const fs::path self = fs::read_symlink("/proc/self/exe");
    // The assignment in front of the command sets the variable for the child only; the single
    // quotes keep paths with spaces in one piece.
    const std::string cmd = "KT_PREFS_CHILD_DIR='" + folder.dir().string() + "' '" + self.string() +
                            "' --gtest_filter=PlayerPrefsChild.ReadsBack > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << "the child process did not read the values back";
    // The parent still holds the values from before the child wrote, so it has to read the file
    // again.
    PlayerPrefs::Reload();
    // An exit code of 0 is not enough, because a skipped test gives it too. Only a child that ran
    // to its last line leaves this key.
    EXPECT_EQ(PlayerPrefs::GetInt("fromChild"), 1);
}

TEST_F(PlayerPrefsTest, WriteReplacesTheFileWhole) {
    PrefsFolder folder;
    PlayerPrefs::SetInt("v", 1);
    // A write that died before its rename leaves a temporary file; the old value stands.
    WriteText(fs::path(folder.file()) += ".tmp", "{\"v\": {\"int\": 2");
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("v"), 1);
    PlayerPrefs::SetInt("v", 3);
    // The next write has to cope with the leftover file and finish with none remaining under the
    // temporary name.
    EXPECT_FALSE(fs::exists(fs::path(folder.file()) += ".tmp"));
    // Looks at the file itself, including the space after the colon, so a change of the written
    // layout breaks this line.
    EXPECT_NE(ReadText(folder.file()).find("\"int\": 3"), std::string::npos);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("v"), 3);
}

TEST_F(PlayerPrefsTest, BrokenFileIsLoggedAndKeptAside) {
    const char* broken[] = {
        "{\"v\": {\"int\": 2",          // cut short
        "[1, 2]",                       // not an object
        "{\"v\": 5}",                   // entry without its kind
        "{\"v\": {\"int\": 1.5}}",      // wrong kind of number
        "{\"v\": {\"int\": 4294967296}}",  // out of the int range
        "{\"v\": {\"float\": 1e300}}",  // out of the float range
        "{\"v\": {\"colour\": 1}}",     // unknown kind
    };
    for (const char* text : broken) {
        // A new folder for each text keeps the ".broken" names of earlier rounds from affecting
        // this one.
        PrefsFolder folder;
        WriteText(folder.file(), text);
        PlayerPrefs::Reload();
        // The capture starts after Reload and must still see the error, so the file is read on the
        // first access, here HasKey, and not within Reload.
        engine::LogCapture log;
        EXPECT_FALSE(PlayerPrefs::HasKey("v")) << text;
        EXPECT_GE(log.Count(engine::LogLevel::Error), 1) << text;
        const fs::path aside = fs::path(folder.file()) += ".broken";
        ASSERT_TRUE(fs::exists(aside)) << text;
        EXPECT_EQ(ReadText(aside), text);
        // New values go to a fresh file; the broken one is never overwritten.
        PlayerPrefs::SetInt("w", 1);
        EXPECT_EQ(ReadText(aside), text);
        // Overwrites the good file that SetInt made, so a second broken file turns up while the
        // name ".broken" is already taken.
        WriteText(folder.file(), text);
        PlayerPrefs::Reload();
        // This read also sets off the load that moves the broken file aside, so it must come
        // before the check for ".broken-2".
        EXPECT_FALSE(PlayerPrefs::HasKey("w"));
        EXPECT_TRUE(fs::exists(fs::path(folder.file()) += ".broken-2")) << text;
    }
}

// Unsigned JSON numbers above the signed 64-bit range used to wrap to small negative numbers
// (-1 for the largest), which passed the int range check.
TEST_F(PlayerPrefsTest, UnsignedIntegerAboveTheSignedRangeIsBrokenNotWrapped) {
    // The first three lie above the signed 64-bit range. The last, 2^31, fits in 64 bits and
    // misses the int range by one.
    const char* broken[] = {
        "{\"k\":{\"int\":18446744073709551615}}",  // read back as -1
        "{\"k\":{\"int\":18446744071562067968}}",  // 2^64 - 2^31: read back as INT32_MIN
        "{\"k\":{\"int\":9223372036854775808}}",   // 2^63
        "{\"k\":{\"int\":2147483648}}",
    };
    for (const char* text : broken) {
        PrefsFolder folder;
        WriteText(folder.file(), text);
        PlayerPrefs::Reload();
        engine::LogCapture log;
        // The default of 60 differs from every wrapped result, so a wrapped number could not pass
        // for it.
        EXPECT_EQ(PlayerPrefs::GetInt("k", 60), 60) << text;
        EXPECT_FALSE(PlayerPrefs::HasKey("k")) << text;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "entry \"k\" is out of the int range")) << text;
        EXPECT_EQ(ReadText(fs::path(folder.file()) += ".broken"), text);
    }
    PrefsFolder folder;
    // Both ends of the int range are still accepted, so the check is not too strict by one.
    WriteText(folder.file(), "{\"k\":{\"int\":2147483647},\"m\":{\"int\":-2147483648}}");
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 2147483647);
    // The literal 2147483648 does not fit an int, so the lowest int is written as a subtraction to
    // keep the type.
    EXPECT_EQ(PlayerPrefs::GetInt("m"), -2147483647 - 1);
}

TEST_F(PlayerPrefsTest, DeeplyNestedOrHugeFileIsBrokenWithAShortMessage) {
    // 100,000 nested arrays would exhaust the stack of a reader that recursed once per level
    // without a limit.
    const std::string deep = "{\"k\":{\"string\":" + std::string(100000, '[') + std::string(100000, ']') + "}}";
    // The unknown kind makes the entry fail, and a message that quoted its key in full would be
    // 100,000 characters long.
    const std::string longKey = "{\"" + std::string(100000, 'x') + "\":{\"colour\":1}}";
    for (const std::string& text : {deep, longKey}) {
        PrefsFolder folder;
        WriteText(folder.file(), text);
        PlayerPrefs::Reload();
        engine::LogCapture log;
        EXPECT_FALSE(PlayerPrefs::HasKey("k"));
        ASSERT_GE(log.Count(engine::LogLevel::Error), 1);
        for (const auto& entry : log.Entries()) EXPECT_LT(entry.message.size(), 400u);
        EXPECT_TRUE(fs::exists(fs::path(folder.file()) += ".broken"));
    }
}
