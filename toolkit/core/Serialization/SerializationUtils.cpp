/*
 * Guards the counts in front of lists and converts bytes to and from base64 text. The list
 * templates call WriteCount or ReadCount once, then handle the items themselves. Encoding regroups
 * three bytes into four 6-bit values; decoding first strips whitespace and checks the whole text,
 * so output is built only from well-formed groups.
 */
#include "toolkit/core/Serialization/SerializationUtils.h"

#include "toolkit/core/Serialization/SerializationError.h"

#include <limits>

namespace KestruneTools {

namespace {

// A character's index is its 6-bit value; SextetOf is the inverse and must stay in step.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsSkippedSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

void SerializationUtils::WriteCount(std::size_t count, BinaryWriter& bw) {
    if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw SerializationError("list too long to write");
    bw.WriteInt32(static_cast<std::int32_t>(count));
}

std::int32_t SerializationUtils::ReadCount(BinaryReader& br) {
    const std::size_t at = br.Position();
    const std::int32_t count = br.ReadInt32();
    // Testing count > 0 first keeps a negative count from turning into a huge size_t. A count of
    // 1000 with 20 bytes left throws before the caller's loop starts.
    if (count > 0 && static_cast<std::size_t>(count) > br.Remaining())
        throw SerializationError("list count " + std::to_string(count) + " at byte " + std::to_string(at) +
                                 " exceeds the " + std::to_string(br.Remaining()) + " bytes left");
    return count < 0 ? 0 : count;
}

std::string SerializationUtils::EncodeToString(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // 4D 61 6E joins into 0x4D616E, which splits into 19, 22, 5, 46: TWFu.
        const std::uint32_t v = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        // One byte fills two characters, the second padded with four zero bits: 4D gives TQ==.
        const std::uint32_t v = std::uint32_t{bytes[i]} << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        // Two bytes fill three characters: 4D 61 gives TWE=.
        const std::uint32_t v = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> SerializationUtils::DecodeFromString(std::string_view text) {
    if (text.empty()) return std::nullopt;

    std::string clean;
    clean.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsSkippedSpace(c)) continue;
        if (c != '=' && SextetOf(c) < 0)
            throw SerializationError("invalid base64 character at position " + std::to_string(i));
        clean += c;
    }
    // A text of whitespace only passes with length 0 and yields an empty vector, not nullopt.
    if (clean.size() % 4 != 0)
        throw SerializationError("base64 text length " + std::to_string(clean.size()) + " is not a multiple of 4");

    std::size_t padding = 0;
    while (padding < clean.size() && clean[clean.size() - 1 - padding] == '=') ++padding;
    // An '=' before the trailing run is an error, as in TQ=A; without padding find returns npos,
    // which is not smaller.
    if (padding > 2 || clean.find('=') < clean.size() - padding)
        throw SerializationError("misplaced base64 padding");

    std::vector<std::uint8_t> out;
    out.reserve(clean.size() / 4 * 3);
    for (std::size_t i = 0; i < clean.size(); i += 4) {
        const bool last = i + 4 == clean.size();
        const std::size_t pad = last ? padding : 0;
        std::uint32_t v = 0;
        // Padding counts as zero bits: TQ== gives 0x4D0000, and the pad tests below let only 4D
        // out.
        for (std::size_t k = 0; k < 4; ++k) v = (v << 6) | (k < 4 - pad ? static_cast<std::uint32_t>(SextetOf(clean[i + k])) : 0u);
        out.push_back(static_cast<std::uint8_t>(v >> 16));
        if (pad < 2) out.push_back(static_cast<std::uint8_t>(v >> 8));
        if (pad < 1) out.push_back(static_cast<std::uint8_t>(v));
    }
    return out;
}

}  // namespace KestruneTools
