#pragma once
// Where settings records come from: content/settings/<ClassName>.json under the content root
// (the repository's content/ folder unless SetContentRoot chose another), and the editor-side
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
    static const std::filesystem::path& contentRoot();
    static void SetContentRoot(std::filesystem::path root);
    static std::filesystem::path SettingsPath(const std::string& resourceName);

    // The parsed record of that name; none when there is no such file (not logged) or when it
    // cannot be read or parsed (logged as an error).
    static std::optional<nlohmann::json> LoadSettingsJson(const std::string& resourceName);

    // Editor bookkeeping; nothing to do in the running game.
    static void SetChanged(engine::Transform*) {}
};

}  // namespace KestruneTools
