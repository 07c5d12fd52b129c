#pragma once
// Values the stored preferences have no kind for, stored in the kinds they have:
//   bool   -> int 1 or 0; reads true only for exactly 1
//   enum   -> string, the value's name
//   double -> string, standard base64 of its 8 little-endian IEEE-754 bytes (12 characters)
// Every preference key of the game is listed in PrefsKeys.h.
#include "platform/engine/Prefs/PlayerPrefs.h"
#include "toolkit/core/Prefs/PrefsError.h"

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>

#include <string>
#include <type_traits>

namespace KestruneTools {

class PrefsUtils {
public:
    static bool GetBool(const std::string& key, bool defaultValue) {
        return engine::PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
    }
    static void SetBool(const std::string& key, bool value) { engine::PlayerPrefs::SetInt(key, value ? 1 : 0); }

    template <class T>
    static void SetEnum(const std::string& key, T value) {
        engine::PlayerPrefs::SetString(key, EnumName(value));
    }
    // Throws PrefsError when the stored text is no value name of T.
    template <class T>
    static T ParseEnum(const std::string& key, const std::string& text) {
        static_assert(std::is_enum_v<T>);
        T value{};
        if (!boost::describe::enum_from_string(text.c_str(), value))
            throw PrefsError("preference \"" + key + "\": \"" + text + "\" is not a value name");
        return value;
    }
    template <class T>
    static std::string EnumName(T value) {
        static_assert(std::is_enum_v<T>);
        if (const char* name = boost::describe::enum_to_string(value, nullptr)) return name;
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    }

    // `defaultVal` without the key; throws PrefsError for a text that is not base64 of at least
    // 8 bytes.
    static double GetDouble(const std::string& key, double defaultVal);
    static void SetDouble(const std::string& key, double val);
    static std::string EncodeDouble(double val);
    static double DecodeDouble(const std::string& key, const std::string& text);
};

}  // namespace KestruneTools
