#pragma once
// The player's progress as the save file on disk holds it: the coins, the hints and the
// regular level index, read from the file's version-independent records without touching the
// live entity world. The scripted game player's final line is made from it after the run, so
// it shows what a restart of the game would find, not what the run kept in memory.
//   std::string error;
//   if (auto progress = SavedProgress::Read(KestruneTools::ECSGame::SaveFront::path(), error)) ...
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Brodix::Autoplay {

struct SavedProgress {
    std::int64_t coins = 0;
    std::int64_t hints = 0;
    std::int64_t levelIndex = 0;  // the regular location index (level number - 1)

    // None, with the reason in `error`, when the file is missing, unreadable or lacks one of
    // the three records.
    static std::optional<SavedProgress> Read(const std::filesystem::path& file, std::string& error);
};

}  // namespace Brodix::Autoplay
