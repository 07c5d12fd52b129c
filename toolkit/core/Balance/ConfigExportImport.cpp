/*
 * Turns the registered balance configs into one text and back, with a file or the clipboard as the
 * other end. Export and Import both walk GetBalanceSettings, so its sorted order is what lines
 * blocks up with configs. Import parses and checks the blocks it needs before it writes to a
 * config, then raises configValuesChanged for each config written. The button handlers wrap these
 * calls so that exceptions end in the log, while direct callers must catch them.
 */
#include "toolkit/core/Balance/ConfigExportImport.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Json/JsonInput.h"
#include "toolkit/core/Balance/BalanceImportError.h"
#include "toolkit/core/Balance/BalanceSettingsBase.h"
#include "toolkit/core/Build/BuildMode.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace KestruneTools {

namespace {

constexpr std::string_view kBlockEnd = "\n\n";
constexpr std::string_view kNameEnd = ":\n";

// Returns a view into the caller's text, empty when there is nothing but blanks. Carriage returns
// are not trimmed; Import has already erased them.
std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\n");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\n");
    return s.substr(first, last - first + 1);
}

// Replaces the target in one step: the text goes to a neighbouring .tmp file, which is renamed
// over the target only after it is fully written and flushed. A failure before the rename removes
// the temporary file and leaves the old target in place.
void WriteFileAtomically(const std::filesystem::path& target, const std::string& text) {
    const std::filesystem::path dir = target.parent_path();
    if (!dir.empty()) std::filesystem::create_directories(dir);
    std::filesystem::path tmp = target;
    tmp += ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot write " + tmp.string() + ": " + std::strerror(errno));
    const char* p = text.data();
    std::size_t left = text.size();
    bool ok = true;
    while (ok && left > 0) {
        const ssize_t n = ::write(fd, p, left);
        // A signal interrupted the call before anything was written, so the same bytes are tried
        // again. A short write is handled below by advancing past the part that was taken.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    // Kept now because close and remove may overwrite errno before the message is built.
    const int err = errno;
    ::close(fd);
    std::error_code ec;
    if (!ok) {
        std::filesystem::remove(tmp, ec);
        throw std::runtime_error("writing " + tmp.string() + " failed: " + std::strerror(err));
    }
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        const int renameErr = errno;
        std::filesystem::remove(tmp, ec);
        throw std::runtime_error("cannot replace " + target.string() + ": " + std::strerror(renameErr));
    }
    // Flushing the directory makes the rename itself durable. This is best effort: the new file is
    // already in place, so a failure here is not reported.
    const int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

template <class Fn>
void Guarded(const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        engine::Log::Error("{0} failed: {1}", what, e.what());
    }
}

}  // namespace

std::string ConfigExportImport::path() { return engine::Application::persistentDataPath() + "/SaveBalance.dat"; }

std::vector<BalanceSettingsBase*> ConfigExportImport::GetBalanceSettings() {
    std::vector<BalanceSettingsBase*> list;
    for (BalanceSettingsBase* config : BalanceSettingsBase::instances())
        if (!config->IsLocationConfig()) list.push_back(config);
    // Names are computed once per config rather than in every comparison. The stable sort keeps
    // configs of equal name in registry order, and the registry itself is not reordered because
    // list is a copy.
    std::vector<std::pair<std::string, BalanceSettingsBase*>> keyed;
    keyed.reserve(list.size());
    for (BalanceSettingsBase* config : list) keyed.emplace_back(config->ConfigName(), config);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) list[i] = keyed[i].second;
    return list;
}

std::string ConfigExportImport::Export() {
    std::string text;
    for (BalanceSettingsBase* config : GetBalanceSettings()) {
        text += config->ConfigName();
        text += kNameEnd;
        // dump without an indent puts no raw line breaks in the JSON and escapes those inside
        // strings, so the block separator cannot occur within the fields.
        text += config->ExportFields().dump();
        text += kBlockEnd;
    }
    return text;
}

int ConfigExportImport::GetConfigsCount(std::string_view text) {
    if (text.empty()) return -1;
    int count = 0;
    // The search resumes one character further on, so three newlines in a row count as two.
    for (std::size_t at = text.find(kBlockEnd); at != std::string_view::npos; at = text.find(kBlockEnd, at + 1))
        ++count;
    return count;
}

void ConfigExportImport::Import(std::string text) {
    if (text.empty()) return;
    // Text with CRLF line ends would otherwise contain neither separator.
    std::erase(text, '\r');
    // Lets the last block be found even when its trailing blank line was lost, as in hand-copied
    // text.
    if (!text.ends_with(kBlockEnd)) text += kBlockEnd;

    struct Block {
        // A Ref rather than a pointer, because handlers of configValuesChanged run between the
        // writes below and a config may be gone by its turn.
        engine::Ref<BalanceSettingsBase> config;
        nlohmann::ordered_json fields;
        bool apply;
    };
    std::vector<Block> blocks;
    std::string_view rest = text;
    // Every block is read and checked before any config changes.
    for (BalanceSettingsBase* config : GetBalanceSettings()) {
        const std::string name = config->ConfigName();
        const std::size_t a = rest.find(kBlockEnd);
        if (a == std::string_view::npos)
            throw BalanceImportError("the balance text has no block left for " + name);
        // For "A:\n{}\n\n", b is 1 and a is 5: the name is "A", the JSON is the 2 characters from
        // 3, and 7 characters are dropped from rest. A name end found beyond a belongs to a later
        // block and is refused.
        const std::size_t b = rest.find(kNameEnd);
        if (b == std::string_view::npos || b + kNameEnd.size() > a)
            throw BalanceImportError("the balance block for " + name + " has no \"Name:\" line");
        const std::string_view blockName = Trim(rest.substr(0, b));
        const std::string shownName = engine::JsonInput::ExcerptText(blockName);
        const std::string_view json = rest.substr(b + kNameEnd.size(), a - b - kNameEnd.size());
        rest.remove_prefix(a + kBlockEnd.size());

        Block block{engine::Ref<BalanceSettingsBase>(config), {}, true};
        try {
            block.fields = engine::JsonInput::ParseOrdered(json);
        } catch (const nlohmann::json::exception& e) {
            throw BalanceImportError("the balance block " + shownName + " is not JSON: " + engine::JsonInput::Problem(e));
        }
        // A misnamed block still uses up its position and must still be valid JSON, but its fields
        // are not checked. Blocks left over after the last config are ignored.
        if (blockName != name) {
            engine::Log::Error("Balance block \"{0}\" stands where {1} is expected; {1} keeps its values",
                               shownName, name);
            block.apply = false;
        } else {
            config->CheckFields(block.fields);
        }
        blocks.push_back(std::move(block));
    }
    for (Block& block : blocks) {
        BalanceSettingsBase* config = block.config.get();
        if (!block.apply || !config) continue;
        config->ApplyFields(block.fields);
        configValuesChanged().Invoke();
    }
}

std::optional<std::string> ConfigExportImport::TryReadFile() {
    const std::string file = path();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error("Cannot read the balance file {0}", file);
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // The file stream is tested, not buffer: inserting an empty file sets failbit on buffer, yet
    // is a valid read that gives an empty text.
    if (in.bad()) {
        engine::Log::Error("Cannot read the balance file {0}", file);
        return std::nullopt;
    }
    return std::move(buffer).str();
}

void ConfigExportImport::Save() { WriteFileAtomically(path(), Export()); }

// A missing or unreadable file becomes an empty text, which Import ignores.
void ConfigExportImport::Load() { Import(TryReadFile().value_or(std::string())); }

void ConfigExportImport::Copy() { engine::Application::SetClipboard(Export()); }

void ConfigExportImport::Paste() { Import(engine::Application::clipboard()); }

void ConfigExportImport::ClearSave() { std::filesystem::remove(path()); }

bool ConfigExportImport::saveExists() {
    std::error_code ec;
    return std::filesystem::exists(path(), ec);
}

void ConfigExportImport::ApplySavedBalanceIfComplete(std::string& loadedText) {
    if (BuildMode::release()) return;
    // The caller's string serves as a cache, so later calls with it skip the file. While it stays
    // empty, each call tries the file again.
    if (loadedText.empty()) loadedText = TryReadFile().value_or(std::string());
    // An empty text counts as -1 and so never matches. Import works on its own copy, leaving the
    // cached text as it was read.
    if (GetConfigsCount(loadedText) == static_cast<int>(BalanceSettingsBase::instances().size())) Import(loadedText);
}

engine::Event<>& ConfigExportImport::configValuesChanged() {
    static engine::Event<> event;
    return event;
}

void ConfigExportImport::OnSavePressed() { Guarded("Saving the balance", [] { Save(); }); }
void ConfigExportImport::OnLoadPressed() { Guarded("Loading the balance", [] { Load(); }); }
void ConfigExportImport::OnCopyPressed() { Guarded("Copying the balance", [] { Copy(); }); }
void ConfigExportImport::OnClearSavePressed() { Guarded("Deleting the balance file", [] { ClearSave(); }); }
void ConfigExportImport::OnApplyFromClipboardPressed() { Guarded("Applying the balance from the clipboard", [] { Paste(); }); }

}  // namespace KestruneTools
