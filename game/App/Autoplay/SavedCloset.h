#pragma once
// The toys closet's progress as the save file on disk holds it (its ToyInfo records), read
// from the file's version-independent records without touching the live entity world, so a
// scripted run can show what the next start of the game would find.
//   if (auto closet = SavedCloset::Read(SaveFront::path(), error)) ... closet->played ...
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Brodix::Autoplay {

struct SavedCloset {
    int toys = 0;            // registered toys
    int played = 0;          // of them, toys with at least one star
    std::int64_t stars = 0;  // their stars together

    // None, with the reason in `error`, when the file is missing or unreadable; a save
    // without closet records reads as 0 toys.
    static std::optional<SavedCloset> Read(const std::filesystem::path& file, std::string& error);
};

}  // namespace Brodix::Autoplay
