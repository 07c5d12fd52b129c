/*
 * Maps a settings name to its JSON under the settings folder, leaving the content root and the
 * loading to engine::Resources.
 */
#include "toolkit/core/Settings/SettingsScriptableUtils.h"

#include "platform/engine/Scene/Resources.h"

namespace KestruneTools {

std::filesystem::path SettingsScriptableUtils::contentRoot() { return engine::Resources::contentRoot(); }

void SettingsScriptableUtils::SetContentRoot(std::filesystem::path root) {
    engine::Resources::SetContentRoot(std::move(root));
}

std::filesystem::path SettingsScriptableUtils::SettingsPath(const std::string& resourceName) {
    return contentRoot() / "settings" / (resourceName + ".json");
}

std::optional<nlohmann::json> SettingsScriptableUtils::LoadSettingsJson(const std::string& resourceName) {
    // The name goes in without the .json that SettingsPath adds; an empty result is passed on, so
    // the caller can use defaults.
    std::optional<engine::Json> j = engine::Resources::LoadJson("settings/" + resourceName);
    if (!j) return std::nullopt;
    return nlohmann::json(std::move(*j));
}

}  // namespace KestruneTools
