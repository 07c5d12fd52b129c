/*
 * Keeps typed key-value preferences in memory and mirrors them to one file. Public calls other
 * than Reload reach the values through Ready, which loads the file on first use, after Reload, or
 * when the data folder changes. Reads are then served from memory, while a change rewrites the
 * whole file through Persist before returning. Failures to read, parse or write are logged, and
 * the caller carries on with the values in memory. The shared store has no lock.
 */
#include "platform/engine/Prefs/PlayerPrefs.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Json/JsonInput.h"
#include "platform/engine/Prefs/PlayerPrefsFile.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <variant>

namespace engine {

namespace {

using Value = PlayerPrefsFile::Value;

struct Store {
    bool loaded = false;
    std::filesystem::path path;
    PlayerPrefsFile::Values values;
};

// Never destroyed, so that a component writing a preference while objects are torn down at
// exit finds the store still there.
Store& S() {
    static Store* store = new Store;
    return *store;
}

// Picks the first free name, so earlier broken files survive: ".broken", then ".broken-2",
// ".broken-3" and so on.
void SetAside(const std::filesystem::path& path) {
    std::filesystem::path target = path;
    target += ".broken";
    for (int n = 2; std::filesystem::exists(target); ++n) {
        target = path;
        target += ".broken-" + std::to_string(n);
    }
    std::error_code ec;
    std::filesystem::rename(path, target, ec);
    if (ec)
        Log::Error("stored preferences: could not move {0} aside: {1}", path.string(), ec.message());
    else
        Log::Error("stored preferences: the broken file was kept as {0}", target.string());
}

void Load(Store& s) {
    s.values.clear();
    std::error_code ec;
    if (!std::filesystem::exists(s.path, ec)) return;
    std::ifstream in(s.path, std::ios::binary);
    if (!in) {
        Log::Error("stored preferences: cannot read {0}", s.path.string());
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    in.close();
    std::string problem;
    try {
        s.values = PlayerPrefsFile::Parse(text.str());
        return;
    } catch (const nlohmann::json::exception& e) {
        // Problem drops the input the parser quotes, so stored values stay out of the log.
        problem = JsonInput::Problem(e);
    } catch (const std::exception& e) {
        problem = e.what();
    }
    Log::Error("stored preferences: {0} is broken ({1}); starting empty", s.path.string(), problem);
    s.values.clear();
    // Moved away because the next Persist renames a new file over s.path and would destroy the
    // broken one.
    SetAside(s.path);
}

Store& Ready() {
    Store& s = S();
    std::filesystem::path path = std::filesystem::path(Application::persistentDataPath()) / PlayerPrefs::kFileName;
    // The path is rebuilt on each call, so a changed data folder switches to that folder's file
    // and drops the old values from memory.
    if (!s.loaded || path != s.path) {
        s.path = std::move(path);
        s.loaded = true;
        Load(s);
    }
    return s;
}

// write may accept only part of the text, so the loop continues from where it stopped; a call
// interrupted by a signal is retried.
bool WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Temp file in the same folder, flushed and synced, renamed over the old file, folder synced.
void Persist(const Store& s) {
    const std::filesystem::path dir = s.path.parent_path();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::filesystem::path tmp = s.path;
    tmp += ".tmp";
    const std::string text = PlayerPrefsFile::Serialize(s.values);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("stored preferences: cannot write {0}: {1}", tmp.string(), std::strerror(errno));
        return;
    }
    // The data must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    const bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    // Saved before close, which may overwrite errno.
    const int err = errno;
    ::close(fd);
    if (!ok) {
        Log::Error("stored preferences: writing {0} failed: {1}", tmp.string(), std::strerror(err));
        std::filesystem::remove(tmp, ec);
        return;
    }
    // rename replaces the target in one step, so a reader finds either the old file or the new one
    // in full.
    if (::rename(tmp.c_str(), s.path.c_str()) != 0) {
        Log::Error("stored preferences: cannot replace {0}: {1}", s.path.string(), std::strerror(errno));
        std::filesystem::remove(tmp, ec);
        return;
    }
    // Syncing the folder makes the rename itself durable; by now the new file is in place, so a
    // failure here is ignored.
    const int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

// Empty both for an absent key and for a value of another type. Nothing is converted: GetInt on a
// key stored with SetFloat returns the default.
template <class T>
std::optional<T> Get(const std::string& key) {
    Store& s = Ready();
    auto it = s.values.find(key);
    if (it == s.values.end()) return std::nullopt;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return std::nullopt;
}

// Replaces any earlier value, even one of another type. The new value stays in memory if the write
// fails.
void Set(const std::string& key, Value value) {
    Store& s = Ready();
    s.values[key] = std::move(value);
    Persist(s);
}

}  // namespace

bool PlayerPrefs::HasKey(const std::string& key) { return Ready().values.count(key) > 0; }

std::int32_t PlayerPrefs::GetInt(const std::string& key, std::int32_t defaultValue) {
    return Get<std::int32_t>(key).value_or(defaultValue);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Get<float>(key).value_or(defaultValue);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key).value_or(defaultValue);
}

void PlayerPrefs::SetInt(const std::string& key, std::int32_t value) { Set(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store& s = Ready();
    // An absent key costs no disk write.
    if (s.values.erase(key) > 0) Persist(s);
}

void PlayerPrefs::DeleteAll() {
    Store& s = Ready();
    s.values.clear();
    Persist(s);
}

std::filesystem::path PlayerPrefs::filePath() { return Ready().path; }

// Only marks the store stale; the next access reads the file again, discarding values that never
// reached it.
void PlayerPrefs::Reload() { S().loaded = false; }

}  // namespace engine
