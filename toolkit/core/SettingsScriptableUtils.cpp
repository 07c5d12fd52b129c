/*
 * Turns a record name into the path of a JSON file below one process-wide content root and parses
 * that file. Every call reads the root afresh and nothing is cached here, so a changed root
 * affects later loads only.
 */
#include "toolkit/core/SettingsScriptableUtils.h"

#include "platform/base/Log.h"

#include <fstream>
#include <system_error>

namespace KestruneTools {

namespace {
// Built on first use, so it is ready even when another file's static initialiser asks for a path.
std::filesystem::path& Root() {
    static std::filesystem::path root = std::filesystem::path(KT_SOURCE_DIR) / "content";
    return root;
}
}  // namespace

const std::filesystem::path& SettingsScriptableUtils::contentRoot() { return Root(); }

void SettingsScriptableUtils::SetContentRoot(std::filesystem::path root) { Root() = std::move(root); }

std::filesystem::path SettingsScriptableUtils::SettingsPath(const std::string& resourceName) {
    return Root() / "settings" / (resourceName + ".json");
}

std::optional<nlohmann::json> SettingsScriptableUtils::LoadSettingsJson(const std::string& resourceName) {
    const std::filesystem::path path = SettingsPath(resourceName);
    std::error_code ec;
    // With the error_code overload a failed status query counts as no file instead of throwing; a
    // directory of that name ends here too.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Error("settings {0}: cannot read {1}, using the defaults", resourceName, path.string());
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error("settings {0}: {1} is not valid JSON ({2}), using the defaults", resourceName,
                           path.string(), e.what());
        return std::nullopt;
    }
}

}  // namespace KestruneTools
