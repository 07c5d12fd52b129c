#pragma once
// Where settings records come from: the resource "settings/<ClassName>"
// (content/settings/<ClassName>.json under the resources' content root), and the editor-side
// helpers that do nothing in the running game.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace engine {
class Transform;
}

namespace KestruneTools {

class SettingsScriptableUtils {
public:
    // The resources' content root (engine::Resources); an empty path goes back to finding it.
    static std::filesystem::path contentRoot();
    static void SetContentRoot(std::filesystem::path root);
    static std::filesystem::path SettingsPath(const std::string& resourceName);

    // The parsed record of that name; none when there is no such file (not logged) or when it
    // cannot be read or parsed (logged as an error that names the file and, for broken JSON,
    // the byte where reading stopped, never the text around it: settings may hold secrets).
    static std::optional<nlohmann::json> LoadSettingsJson(const std::string& resourceName);

    // Editor bookkeeping; nothing to do in the running game.
    static void SetChanged(engine::Transform*) {}
};

}  // namespace KestruneTools
