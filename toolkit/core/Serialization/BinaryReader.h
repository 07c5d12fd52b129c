#pragma once
// Little-endian binary reader over a byte buffer it owns, the counterpart of BinaryWriter.
// Every read checks the bytes left first: reading past the end, a 7-bit length prefix longer
// than 5 bytes or beyond 32 bits, a negative text length or one larger than the bytes left
// all throw SerializationError, and nothing is allocated by an unchecked length. Invalid
// UTF-8 inside a text reads as U+FFFD.
#include "toolkit/core/Serialization/Decimal.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace KestruneTools {

class BinaryReader {
public:
    explicit BinaryReader(std::vector<std::uint8_t> data) : data_(std::move(data)) {}

    bool ReadBool();
    std::uint8_t ReadByte();
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    float ReadSingle();
    double ReadDouble();
    Decimal ReadDecimal();
    char16_t ReadChar();
    std::string ReadString();
    std::int32_t Read7BitEncodedInt();
    std::vector<std::uint8_t> ReadBytes(std::size_t count);

    std::size_t Position() const { return pos_; }
    std::size_t Remaining() const { return data_.size() - pos_; }
    bool AtEnd() const { return pos_ == data_.size(); }

private:
    void Need(std::size_t count, const char* what) const;
    std::uint32_t ReadUInt32();
    std::uint64_t ReadUInt64();

    std::vector<std::uint8_t> data_;
    std::size_t pos_ = 0;
};

}  // namespace KestruneTools
