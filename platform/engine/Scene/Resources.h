#pragma once
// Data files by name from the content folder. A name is a path below the content root without
// extension, "/"-separated: "settings/KRTSettings" (content/settings/KRTSettings.json),
// "templates/UI/Item", "scenes/Main". The content root is the "content" folder next to the
// executable or up to three folders above it, else the source tree's; SetContentRoot chooses
// another. A missing resource is answered as none and not logged (callers decide); a resource
// that cannot be read or parsed is logged as an error and answered as none. Names that leave
// the content folder (absolute, "..") are refused (logged). JSON is read through JsonInput, so a
// file nested deeper than its limit counts as one that cannot be parsed.
#include "platform/base/Log.h"
#include "platform/engine/Scene/Template.h"
#include "platform/engine/Scene/TemplateValues.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class Resources {
public:
    static std::filesystem::path contentRoot();
    // An empty path goes back to finding it.
    static void SetContentRoot(std::filesystem::path root);

    // The file for `name` with `extension`; none for an unsafe name (logged).
    static std::optional<std::filesystem::path> PathOf(std::string_view name, std::string_view extension = ".json");
    // <name>.json, else <name>.txt, else the file <name> itself.
    static std::optional<std::string> LoadText(std::string_view name);
    static std::optional<Json> LoadJson(std::string_view name);
    // Parsed once and kept (ClearCache forgets them).
    static std::shared_ptr<const Template> LoadTemplate(std::string_view name);
    static void ClearCache();

    // Template: LoadTemplate. Any other T: a described record (default-constructible) read
    // from the JSON object of its fields by name; fields the file lacks keep their defaults, a
    // key naming no field is logged and skipped, and a value that does not fit makes the whole
    // record none (logged), never half read.
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view name) {
        if constexpr (std::is_same_v<T, Template>) {
            return LoadTemplate(name);
        } else {
            static_assert(std::is_default_constructible_v<T>);
            std::optional<Json> j = LoadJson(name);
            if (!j) return nullptr;
            auto record = std::make_shared<T>();
            const std::string where = "resource " + std::string(name);
            if (!j->is_object()) {
                Log::Error("{0}: expected a JSON object, found {1}", where, j->type_name());
                return nullptr;
            }
            if (!ReadRecord(*j, reflect::TypeOf<T>(), record.get(), where)) return nullptr;
            return record;
        }
    }

private:
    // False when a value did not fit (unknown keys are only logged).
    static bool ReadRecord(const Json& j, const reflect::TypeInfo& type, void* record, const std::string& where);
};

}  // namespace engine
