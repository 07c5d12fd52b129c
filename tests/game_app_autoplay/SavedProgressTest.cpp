// Reading the progress back from a save file that is missing, too short or not a save: no
// progress, a reason, and no exception.
#include "game/App/Autoplay/SavedProgress.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Brodix::Autoplay::SavedProgress;

TEST(SavedProgressTest, AFileThatIsNoSaveGivesNoProgressAndAReason) {
    const fs::path dir = fs::temp_directory_path() / ("saved_progress_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::create_directories(dir);
    struct Row {
        const char* what;
        const char* bytes;  // null: no file
    };
    for (const Row row : {Row{"missing", nullptr}, Row{"empty", ""}, Row{"short", "abc"},
                          Row{"text", "this is not a save file, only some text that is long enough"}}) {
        SCOPED_TRACE(row.what);
        const fs::path file = dir / (std::string(row.what) + ".dat");
        if (row.bytes) std::ofstream(file, std::ios::binary) << row.bytes;
        std::string error;
        EXPECT_FALSE(SavedProgress::Read(file, error).has_value());
        EXPECT_FALSE(error.empty());
    }
    fs::remove_all(dir);
}

}  // namespace
