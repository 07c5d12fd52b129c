#pragma once
// The device's small persistent key/value store: 32-bit ints, 32-bit floats and strings under
// string keys. Each key holds one kind; reading it as another kind gives the default.
//
// The store is the file "PlayerPrefs.json" in Application::persistentDataPath(), loaded on
// first use (and again when the data folder changes). Every change is written at once and
// atomically: a temporary file in the same folder is written, flushed and synced, then renamed
// over the old one, so a crash leaves either the old or the new file, never a torn one.
//
// File format (UTF-8 JSON): one object, each member a key whose value is an object with one
// member naming the kind: {"MusicOn": {"int": 1}, "speed": {"float": 0.5}, "name": {"string":
// "Ann"}}. A float that is not finite is written as the text "nan", "inf" or "-inf".
// PlayerPrefsFile converts between this text and the key/value map. A file that cannot be read
// as this format (an integer outside the 32-bit range, a float outside the float range, nesting
// deeper than JsonInput allows, anything not JSON) is logged as an error and renamed to
// "PlayerPrefs.json.broken" (or ".broken-2", ... when that exists); the store then starts
// empty, so the broken file is never overwritten.
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

class PlayerPrefs {
public:
    static bool HasKey(const std::string& key);
    static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetInt(const std::string& key, std::int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    static constexpr const char* kFileName = "PlayerPrefs.json";
    // The file the store reads and writes now.
    static std::filesystem::path filePath();
    // Drops what is in memory; the next access reads the file again.
    static void Reload();
};

}  // namespace engine
