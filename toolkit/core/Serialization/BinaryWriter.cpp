/*
 * Appends values to the end of one buffer, low byte first, in the layout BinaryReader expects.
 * Signed and floating-point writes reinterpret their bits and go through the two unsigned writers.
 * No type marks are stored, so the order of calls is itself part of the format.
 */
#include "toolkit/core/Serialization/BinaryWriter.h"

#include "toolkit/core/Serialization/SerializationError.h"
#include "toolkit/core/Utils/Utf8.h"

#include <bit>
#include <limits>
#include <string>

namespace KestruneTools {

void BinaryWriter::WriteBool(bool value) { data_.push_back(value ? 1 : 0); }

void BinaryWriter::WriteByte(std::uint8_t value) { data_.push_back(value); }

void BinaryWriter::WriteUInt32(std::uint32_t value) {
    for (int i = 0; i < 4; ++i) data_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void BinaryWriter::WriteUInt64(std::uint64_t value) {
    for (int i = 0; i < 8; ++i) data_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void BinaryWriter::WriteInt32(std::int32_t value) { WriteUInt32(static_cast<std::uint32_t>(value)); }

void BinaryWriter::WriteInt64(std::int64_t value) { WriteUInt64(static_cast<std::uint64_t>(value)); }

void BinaryWriter::WriteSingle(float value) { WriteUInt32(std::bit_cast<std::uint32_t>(value)); }

void BinaryWriter::WriteDouble(double value) { WriteUInt64(std::bit_cast<std::uint64_t>(value)); }

void BinaryWriter::WriteDecimal(const Decimal& value) {
    // ReadDecimal takes the four words in this same order.
    WriteUInt32(value.lo);
    WriteUInt32(value.mid);
    WriteUInt32(value.hi);
    WriteUInt32(value.flags);
}

void BinaryWriter::WriteChar(char16_t codeUnit) {
    // Surrogates have no UTF-8 form of their own, and Append expects a valid scalar value.
    if (codeUnit >= 0xD800 && codeUnit <= 0xDFFF)
        throw SerializationError("a surrogate code unit cannot be written as a char");
    std::string bytes;
    Utf8::Append(bytes, codeUnit);
    for (char c : bytes) data_.push_back(static_cast<std::uint8_t>(c));
}

void BinaryWriter::WriteString(std::string_view utf8) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(utf8.data());
    // The whole text is checked before anything is appended, so a throw here leaves the buffer as
    // it was.
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t len = 0;
        if (Utf8::DecodeOne(p + i, utf8.size() - i, len) < 0)
            throw SerializationError("text to write is not valid UTF-8 (byte " + std::to_string(i) + ")");
        i += len;
    }
    if (utf8.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw SerializationError("text to write is too long");
    // The prefix counts bytes, not characters: é is written as 02 C3 A9.
    Write7BitEncodedInt(static_cast<std::int32_t>(utf8.size()));
    data_.insert(data_.end(), p, p + utf8.size());
}

void BinaryWriter::Write7BitEncodedInt(std::int32_t value) {
    // Unsigned, so the right shift brings in zeros and the loop ends for negative values too. 300
    // goes out as AC, then 02.
    auto v = static_cast<std::uint32_t>(value);
    while (v >= 0x80) {
        data_.push_back(static_cast<std::uint8_t>(v | 0x80));
        v >>= 7;
    }
    data_.push_back(static_cast<std::uint8_t>(v));
}

// Stores no length, so the reader must know the count to pass to ReadBytes.
void BinaryWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
    data_.insert(data_.end(), bytes.begin(), bytes.end());
}

}  // namespace KestruneTools
