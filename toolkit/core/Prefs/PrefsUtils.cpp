/*
 * Stores doubles as base64 text of their eight raw bytes, so a round trip keeps every bit.
 * Unreadable text becomes a PrefsError naming the key.
 */
#include "toolkit/core/Prefs/PrefsUtils.h"

#include "toolkit/core/Serialization/SerializationError.h"
#include "toolkit/core/Serialization/SerializationUtils.h"

#include <array>
#include <bit>
#include <cstdint>

namespace KestruneTools {

std::string PrefsUtils::EncodeDouble(double val) {
    const auto bits = std::bit_cast<std::uint64_t>(val);
    std::array<std::uint8_t, 8> bytes{};
    // Shifts fix the order as lowest byte first on any machine; 1.0 becomes six zero bytes, F0,
    // 3F, stored as "AAAAAAAA8D8=".
    for (int i = 0; i < 8; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bits >> (8 * i));
    return SerializationUtils::EncodeToString(bytes);
}

double PrefsUtils::DecodeDouble(const std::string& key, const std::string& text) {
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = SerializationUtils::DecodeFromString(text);
    } catch (const SerializationError& e) {
        throw PrefsError("preference \"" + key + "\": \"" + text + "\" is not base64 (" + e.what() + ")");
    }
    if (!bytes) throw PrefsError("preference \"" + key + "\": \"" + text + "\" is not base64");
    // Guards the loop below, which reads eight bytes unconditionally.
    if (bytes->size() < 8) throw PrefsError("preference \"" + key + "\": fewer than 8 bytes stored for a double");
    std::uint64_t bits = 0;
    // Widened before shifting, since a byte promotes to int and shifts of 32 or more would be
    // undefined.
    for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>((*bytes)[static_cast<std::size_t>(i)]) << (8 * i);
    return std::bit_cast<double>(bits);
}

double PrefsUtils::GetDouble(const std::string& key, double defaultVal) {
    // Only a missing key gives the default; a present but unreadable one throws.
    if (!engine::PlayerPrefs::HasKey(key)) return defaultVal;
    return DecodeDouble(key, engine::PlayerPrefs::GetString(key));
}

void PrefsUtils::SetDouble(const std::string& key, double val) { engine::PlayerPrefs::SetString(key, EncodeDouble(val)); }

}  // namespace KestruneTools
