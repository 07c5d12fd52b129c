#pragma once
// The settings asset holding the game's current data version: written into every save,
// compared with the version of every loaded save. Content: content/settings/DataVersion.json
// ({"_versionInd": N}); without the asset the default record (version 1) stands in.
#include <cstdint>
#include <filesystem>
#include <string>

namespace KestruneTools::ECSGame {

class DataVersion {
public:
    std::int32_t _versionInd = 1;

    // The current data version (the asset is loaded on first use and kept).
    static int versionInd();

    // Reads the asset; a missing file gives the default record, a broken one logs an error
    // and gives the default record.
    static DataVersion LoadFromFile(const std::filesystem::path& path);
    static constexpr const char* kAssetPath = "content/settings/DataVersion.json";
};

}  // namespace KestruneTools::ECSGame
