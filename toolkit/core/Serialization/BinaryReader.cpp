/*
 * Turns the bytes of an owned buffer back into values, moving one shared position forward.
 * Fixed-size reads ask Need for their whole width before touching the buffer, then assemble the
 * value from its bytes. Signed and floating-point reads reinterpret the unsigned ones. Nothing in
 * the stream names a value's type, so the calls must follow the order in which the values were
 * written.
 */
#include "toolkit/core/Serialization/BinaryReader.h"

#include "toolkit/core/Serialization/SerializationError.h"
#include "toolkit/core/Utils/Utf8.h"

#include <bit>
#include <string>

namespace KestruneTools {

// Compares against Remaining() instead of adding count to pos_, so a huge count cannot wrap around
// and pass.
void BinaryReader::Need(std::size_t count, const char* what) const {
    if (count > Remaining())
        throw SerializationError(std::string("end of stream while reading ") + what + " at byte " +
                                 std::to_string(pos_) + " (" + std::to_string(count) + " needed, " +
                                 std::to_string(Remaining()) + " left)");
}

bool BinaryReader::ReadBool() { return ReadByte() != 0; }

std::uint8_t BinaryReader::ReadByte() {
    Need(1, "a byte");
    return data_[pos_++];
}

std::uint32_t BinaryReader::ReadUInt32() {
    Need(4, "a 32-bit value");
    std::uint32_t v = 0;
    // The cast widens the byte before the shift; 78 56 34 12 gives 0x12345678.
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(data_[pos_ + i]) << (8 * i);
    pos_ += 4;
    return v;
}

std::uint64_t BinaryReader::ReadUInt64() {
    Need(8, "a 64-bit value");
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(data_[pos_ + i]) << (8 * i);
    pos_ += 8;
    return v;
}

std::int32_t BinaryReader::ReadInt32() { return static_cast<std::int32_t>(ReadUInt32()); }

std::int64_t BinaryReader::ReadInt64() { return static_cast<std::int64_t>(ReadUInt64()); }

float BinaryReader::ReadSingle() { return std::bit_cast<float>(ReadUInt32()); }

double BinaryReader::ReadDouble() { return std::bit_cast<double>(ReadUInt64()); }

Decimal BinaryReader::ReadDecimal() {
    // Checking all 16 bytes first means a truncated decimal throws before any part is consumed.
    Need(16, "a decimal");
    Decimal d;
    d.lo = ReadUInt32();
    d.mid = ReadUInt32();
    d.hi = ReadUInt32();
    d.flags = ReadUInt32();
    return d;
}

char16_t BinaryReader::ReadChar() {
    Need(1, "a char");
    std::size_t len = 0;
    const std::int32_t cp = Utf8::DecodeOne(data_.data() + pos_, Remaining(), len);
    if (cp < 0 && len == Remaining() && len < 4) {
        // A sequence cut off by the end of the stream is a truncation, not bad text.
        const std::uint8_t b0 = data_[pos_];
        // The lead byte tells the intended length: a stream ending in E2 82 has 2 of 3 bytes and
        // throws, while a lone 80 counts as 1 and becomes U+FFFD.
        const std::size_t full = b0 >= 0xF5 ? 1 : b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 ? 2 : 1;
        if (full > len) Need(full, "a char");
    }
    if (cp > 0xFFFF) throw SerializationError("char at byte " + std::to_string(pos_) + " is outside the 16-bit range");
    pos_ += len;
    return cp < 0 ? u'\uFFFD' : static_cast<char16_t>(cp);
}

std::int32_t BinaryReader::Read7BitEncodedInt() {
    std::uint32_t result = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        const std::uint8_t b = ReadByte();
        // The fifth byte supplies only bits 28 to 31, so a value above 0x0F would not fit. AC 02
        // stops earlier: 0x2C | 2 << 7 = 300.
        if (shift == 28 && b > 0x0F)
            throw SerializationError("7-bit encoded integer at byte " + std::to_string(pos_ - 1) +
                                     " overflows 32 bits");
        result |= static_cast<std::uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) return static_cast<std::int32_t>(result);
    }
    // Unreachable: the fifth byte is at most 0x0F, so its high bit is clear.
    throw SerializationError("7-bit encoded integer is longer than 5 bytes");
}

std::string BinaryReader::ReadString() {
    const std::size_t at = pos_;
    const std::int32_t length = Read7BitEncodedInt();
    if (length < 0)
        throw SerializationError("negative text length " + std::to_string(length) + " at byte " + std::to_string(at));
    Need(static_cast<std::size_t>(length), "a text");
    const std::uint8_t* p = data_.data() + pos_;
    const auto n = static_cast<std::size_t>(length);
    std::string out;
    out.reserve(n);
    for (std::size_t i = 0; i < n;) {
        std::size_t len = 0;
        // Decoding is bounded by n - i, so a sequence cut off by the text's end becomes U+FFFD
        // instead of borrowing bytes from the next value.
        const std::int32_t cp = Utf8::DecodeOne(p + i, n - i, len);
        if (cp < 0)
            out += "\xEF\xBF\xBD";
        else
            out.append(reinterpret_cast<const char*>(p + i), len);
        i += len;
    }
    // Advances by the stored length, since replacements can make out longer than n.
    pos_ += n;
    return out;
}

std::vector<std::uint8_t> BinaryReader::ReadBytes(std::size_t count) {
    Need(count, "bytes");
    std::vector<std::uint8_t> out(data_.begin() + static_cast<std::ptrdiff_t>(pos_),
                                  data_.begin() + static_cast<std::ptrdiff_t>(pos_ + count));
    pos_ += count;
    return out;
}

}  // namespace KestruneTools
