#pragma once
// The coins and hints that a save file on disk holds, read from the file itself (not from the
// live world): the player's money record's `amount` and the `TipsCount` record's `count`.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Brodix {

struct SavedBalances {
    double coins = 0;
    std::int64_t hints = 0;

    // The balances of the save at `path`; none, with the reason in `error`, when the file
    // cannot be read or lacks either record.
    static std::optional<SavedBalances> Read(const std::filesystem::path& path, std::string& error);
};

}  // namespace Brodix
