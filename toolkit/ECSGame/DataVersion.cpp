/*
 * Reads the data version from a JSON file, with the default record standing in when the file is
 * missing or cannot be read.
 */
#include "toolkit/ECSGame/DataVersion.h"

#include "platform/base/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace KestruneTools::ECSGame {

DataVersion DataVersion::LoadFromFile(const std::filesystem::path& path) {
    DataVersion result;
    // With an error code, exists reports failure without throwing, and a failed check counts as a
    // missing file.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return result;
    try {
        std::ifstream in(path, std::ios::binary);
        const nlohmann::json json = nlohmann::json::parse(in);
        // Without the key the default stays; a text value throws and ends in the catch.
        if (json.contains("_versionInd")) result._versionInd = json.at("_versionInd").get<std::int32_t>();
    } catch (const std::exception& ex) {
        engine::Log::Error("DataVersion asset {0} is broken: {1}", path.string(), ex.what());
        result = DataVersion{};
    }
    return result;
}

int DataVersion::versionInd() {
    // Settings assets are loaded once and kept.
    static const DataVersion asset = LoadFromFile(kAssetPath);
    return asset._versionInd;
}

}  // namespace KestruneTools::ECSGame
