#pragma once
// UTF-8 sequence decoding shared by the binary reader and writer.
#include <cstddef>
#include <cstdint>
#include <string>

namespace KestruneTools::Utf8 {

// Decodes the sequence at the start of [p, p + n), n > 0. Returns its code point, or -1 when
// the bytes there are no valid sequence (overlong, surrogate, above U+10FFFF, truncated);
// `length` is the number of bytes the sequence takes, or for an invalid one the length of its
// longest valid-looking start (at least 1), which a decoder replaces by one U+FFFD.
std::int32_t DecodeOne(const std::uint8_t* p, std::size_t n, std::size_t& length);

// Appends the UTF-8 form of a code point (caller passes a valid scalar value).
void Append(std::string& out, std::uint32_t codePoint);

}  // namespace KestruneTools::Utf8
