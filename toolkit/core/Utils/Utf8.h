#pragma once
// UTF-8 decoding and the conversions to and from UTF-16 for the code that counts texts in
// 16-bit code units. Invalid UTF-8 becomes U+FFFD (one per maximal invalid subpart); an
// unpaired surrogate in UTF-16 becomes U+FFFD on the way back to UTF-8.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace KestruneTools::Utf8 {

// Decodes the sequence at the start of [p, p + n), n > 0. Returns its code point, or -1 when
// the bytes there are no valid sequence (overlong, surrogate, above U+10FFFF, truncated);
// `length` is the number of bytes the sequence takes, or for an invalid one the length of its
// longest valid-looking start (at least 1), which a decoder replaces by one U+FFFD.
std::int32_t DecodeOne(const std::uint8_t* p, std::size_t n, std::size_t& length);

// Appends the UTF-8 form of a code point (caller passes a valid scalar value).
void Append(std::string& out, std::uint32_t codePoint);

std::u16string ToUtf16(std::string_view utf8);
std::string FromUtf16(std::u16string_view utf16);

}  // namespace KestruneTools::Utf8
