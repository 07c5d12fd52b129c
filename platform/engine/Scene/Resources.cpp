/*
 * Turns resource names into files below one content root and reads them as text, JSON, parsed
 * templates or described records. PathOf checks the name and joins it to the root, ReadFile
 * fetches the bytes, and the loaders add parsing on top. Only templates are kept between calls;
 * text and JSON are read from disk again each time. The roots and the template cache share one
 * state that has no lock.
 */
#include "platform/engine/Scene/Resources.h"

#include "platform/engine/Json/JsonInput.h"

#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include <unistd.h>

namespace engine {
namespace {

struct State {
    std::filesystem::path overrideRoot;
    std::filesystem::path found;
    // The transparent comparison lets LoadTemplate look up a string_view without building a
    // string.
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates;
};

State& S() {
    static State* s = new State;
    return *s;
}

std::filesystem::path ExecutableDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

// With the executable in /a/b/c/d this tries /a/b/c/d/content, then the content folder in /a/b/c,
// /a/b and /a. If the executable's path cannot be read, dir is empty and the source tree is used
// at once.
std::filesystem::path FindRoot() {
    std::error_code ec;
    std::filesystem::path dir = ExecutableDir();
    for (int up = 0; up <= 3 && !dir.empty(); ++up) {
        if (std::filesystem::is_directory(dir / "content", ec)) return dir / "content";
        if (!dir.has_parent_path() || dir.parent_path() == dir) break;
        dir = dir.parent_path();
    }
    return std::filesystem::path(KT_SOURCE_DIR) / "content";
}

bool SafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // The loop also runs when start equals the size, so a trailing slash gives a last, empty part:
    // for "UI/" start reaches 3 and the name is refused.
    while (start <= name.size()) {
        const auto end = std::min(name.find('/', start), name.size());
        const std::string_view seg = name.substr(start, end - start);
        if (seg.empty() || seg == "." || seg == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string_view name) {
    std::error_code ec;
    // Anything but a regular file is a quiet miss, which lets LoadText try its next extension
    // without an error in the log.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        Log::Error("resource {0}: cannot read {1}", name, path.string());
        return std::nullopt;
    }
    return text.str();
}

}  // namespace

std::filesystem::path Resources::contentRoot() {
    State& s = S();
    if (!s.overrideRoot.empty()) return s.overrideRoot;
    // The search runs once. An override hides the found root but does not erase it.
    if (s.found.empty()) s.found = FindRoot();
    return s.found;
}

void Resources::SetContentRoot(std::filesystem::path root) {
    S().overrideRoot = std::move(root);
    // Templates are cached by name, not by path, so entries from the old root would otherwise
    // answer for the new one.
    ClearCache();
}

std::optional<std::filesystem::path> Resources::PathOf(std::string_view name, std::string_view extension) {
    if (!SafeName(name)) {
        Log::Error("resource \"{0}\": not a name inside the content folder", name);
        return std::nullopt;
    }
    return contentRoot() / (std::string(name) + std::string(extension));
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    for (std::string_view ext : {".json", ".txt", ""}) {
        auto path = PathOf(name, ext);
        // The name check does not depend on the extension, so a refused name ends the loop and is
        // logged once.
        if (!path) return std::nullopt;
        if (auto text = ReadFile(*path, name)) return text;
    }
    return std::nullopt;
}

std::optional<Json> Resources::LoadJson(std::string_view name) {
    auto path = PathOf(name, ".json");
    if (!path) return std::nullopt;
    auto text = ReadFile(*path, name);
    if (!text) return std::nullopt;
    try {
        return JsonInput::ParseOrdered(*text);
    } catch (const Json::parse_error& e) {
        // The parser's own message quotes the text near the fault, which may be a secret.
        Log::Error("resource {0}: {1} is not valid JSON (at byte {2})", name, path->string(), e.byte);
        return std::nullopt;
    } catch (const Json::exception&) {
        Log::Error("resource {0}: {1} is not valid JSON", name, path->string());
        return std::nullopt;
    }
}

std::shared_ptr<const Template> Resources::LoadTemplate(std::string_view name) {
    State& s = S();
    if (auto it = s.templates.find(name); it != s.templates.end()) return it->second;
    auto path = PathOf(name, ".json");
    if (!path) return nullptr;
    auto text = ReadFile(*path, name);
    if (!text) return nullptr;
    auto t = Template::Parse(*text, std::string(name));
    // A failed parse is not stored, so the next call reads the file again.
    if (t) s.templates.emplace(std::string(name), t);
    return t;
}

void Resources::ClearCache() { S().templates.clear(); }

bool Resources::ReadRecord(const Json& j, const reflect::TypeInfo& type, void* record, const std::string& where) {
    bool ok = true;
    for (const auto& [key, value] : j.items()) {
        // FindField can redirect owner, so each key starts from the record again.
        void* owner = record;
        const reflect::Field* field = type.FindField(key, &owner);
        if (!field) {
            Log::Error("{0}: no field \"{1}\" in {2}; ignored", where, key, type.FullName());
            continue;
        }
        // Read stands before ok so that later values are still read after one has failed.
        ok = TemplateValues::Read(value, field->Type(), field->Address(owner), where + "." + key) && ok;
    }
    return ok;
}

}  // namespace engine
