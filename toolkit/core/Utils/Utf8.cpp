/*
 * Converts text between UTF-8 bytes and UTF-16 code units, one code point at a time. ToUtf16 steps
 * through the bytes by the length DecodeOne reports; FromUtf16 joins surrogate pairs and passes
 * each code point to Append. Malformed input is replaced rather than refused, so it does not
 * convert back to the same input.
 */
#include "toolkit/core/Utils/Utf8.h"

namespace KestruneTools::Utf8 {

std::int32_t DecodeOne(const std::uint8_t* p, std::size_t n, std::size_t& length) {
    const std::uint8_t b0 = p[0];
    length = 1;
    if (b0 < 0x80) return b0;

    std::size_t need = 0;
    std::uint32_t cp = 0;
    std::uint8_t lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    // 0xC0 and 0xC1 could only start overlong forms, so they fall through to -1 with length 1, as
    // do stray continuation bytes.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        cp = b0 & 0x1Fu;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        cp = b0 & 0x0Fu;
        if (b0 == 0xE0) lo = 0xA0;  // no overlongs
        if (b0 == 0xED) hi = 0x9F;  // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        cp = b0 & 0x07u;
        if (b0 == 0xF0) lo = 0x90;  // no overlongs
        if (b0 == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    } else {
        return -1;
    }

    // `length` grows only after a byte is accepted, so the byte that breaks a sequence is left for
    // the next call: E2 82 41 gives -1 with length 2, and 41 then decodes as "A".
    for (std::size_t i = 1; i <= need; ++i) {
        if (i >= n) return -1;
        const std::uint8_t b = p[i];
        const std::uint8_t min = (i == 1) ? lo : 0x80;
        const std::uint8_t max = (i == 1) ? hi : 0xBF;
        if (b < min || b > max) return -1;
        cp = (cp << 6) | (b & 0x3Fu);
        length = i + 1;
    }
    return static_cast<std::int32_t>(cp);
}

// Picks the shortest form for each range, which DecodeOne relies on when it rejects overlongs.
// Surrogates are not checked here; FromUtf16 filters them out first.
void Append(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace KestruneTools::Utf8

namespace KestruneTools::Utf8 {

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: no sequence yields more units than it has bytes.
    out.reserve(utf8.size());
    const auto* p = reinterpret_cast<const std::uint8_t*>(utf8.data());
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t len = 0;
        const std::int32_t cp = DecodeOne(p + i, utf8.size() - i, len);
        if (cp < 0) {
            out += u'\uFFFD';
        } else if (cp >= 0x10000) {
            // U+1F600 leaves v = 0xF600, giving D83D and DE00.
            const auto v = static_cast<std::uint32_t>(cp) - 0x10000;
            out += static_cast<char16_t>(0xD800 + (v >> 10));
            out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
        i += len;
    }
    return out;
}

std::string FromUtf16(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t c = utf16[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            Append(out, 0x10000 + ((static_cast<std::uint32_t>(c) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00u));
            // Skips the low half, already consumed with the high one.
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            Append(out, 0xFFFD);
        } else {
            Append(out, c);
        }
    }
    return out;
}

}  // namespace KestruneTools::Utf8
