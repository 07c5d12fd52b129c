#pragma once
// Little-endian binary writer into a growing byte buffer. Texts are strict UTF-8 behind a
// 7-bit-encoded byte length; a char is one UTF-16 code unit written as 1 to 3 UTF-8 bytes.
// Writing invalid UTF-8 or a surrogate code unit throws SerializationError.
#include "toolkit/core/Serialization/Decimal.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace KestruneTools {

class BinaryWriter {
public:
    void WriteBool(bool value);
    void WriteByte(std::uint8_t value);
    void WriteInt32(std::int32_t value);
    void WriteInt64(std::int64_t value);
    void WriteSingle(float value);
    void WriteDouble(double value);
    void WriteDecimal(const Decimal& value);
    void WriteChar(char16_t codeUnit);
    void WriteString(std::string_view utf8);
    // 1 to 5 bytes, seven bits each, lowest group first; negative values take 5 bytes.
    void Write7BitEncodedInt(std::int32_t value);
    void WriteBytes(std::span<const std::uint8_t> bytes);

    const std::vector<std::uint8_t>& Data() const { return data_; }
    std::vector<std::uint8_t> Take() { return std::move(data_); }

private:
    void WriteUInt32(std::uint32_t value);
    void WriteUInt64(std::uint64_t value);

    std::vector<std::uint8_t> data_;
};

}  // namespace KestruneTools
