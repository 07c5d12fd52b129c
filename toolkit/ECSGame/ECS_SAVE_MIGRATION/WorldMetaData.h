#pragma once
// A save schema: the data version and every record and enum description a saved world can
// hold. The order of `components` and `buffers` is part of every file written with the
// schema (entities refer to records by index), so nothing here reorders the lists: hashing
// and equality sort copies.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/EnumMetaData.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/SerializedStructMetaData.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KestruneTools::ECSGame {

class WorldMetaData : public IBinarySerializable {
public:
    std::int32_t version = 0;
    std::vector<SerializedStructMetaData> components;
    std::vector<SerializedStructMetaData> serializedStructs;
    std::vector<SerializedStructMetaData> buffers;
    std::vector<EnumMetaData> enums;

    // The schema of the running build: the current data version (the migration environment's
    // currentVersion) and one description per saved type of WorldMetaDataUtils::Types().
    static WorldMetaData CreateCurrent();
    static WorldMetaData CreateCurrent(std::int32_t version);

    // Header: the version, then the version again (a 32-bit integer is its own hash).
    void WriteVersion(BinaryWriter& bw) const;
    // The version when both copies agree, else -1.
    static std::int32_t ReadVersion(BinaryReader& br);
    // Body: components, serializable structures, list elements, enums.
    void Write(BinaryWriter& bw) const override;
    void Read(BinaryReader& br) override;

    // Base64 of header and body; DecodeFromString gives none for an empty text and throws
    // SerializationError for bad base64 or a truncated body.
    std::string EncodeToString() const;
    static std::optional<WorldMetaData> DecodeFromString(std::string_view text);

    const SerializedStructMetaData* GetComponentMeta(std::string_view fullName) const;
    const SerializedStructMetaData* GetBufferMeta(std::string_view fullName) const;
    const SerializedStructMetaData* GetSerializedStructMeta(std::string_view fullName) const;
    const EnumMetaData* GetEnumMeta(std::string_view fullName) const;
    // Components, then buffers, then serializable structures.
    const SerializedStructMetaData* GetAnyStructMeta(std::string_view fullName) const;
    int IndexOfComponent(std::string_view fullName) const;
    int IndexOfBuffer(std::string_view fullName) const;
    bool IsComponent(std::string_view n) const { return GetComponentMeta(n) != nullptr; }
    bool IsBuffer(std::string_view n) const { return GetBufferMeta(n) != nullptr; }
    bool IsSerializedStruct(std::string_view n) const { return GetSerializedStructMeta(n) != nullptr; }
    bool IsEnum(std::string_view n) const { return GetEnumMeta(n) != nullptr; }

    // Full name -> short name for every description and the eight primitive kinds; throws
    // SaveDataError when a full name occurs twice or two names can never be told apart.
    std::map<std::string, std::string> CreateShortNames() const;
    static std::string ToShort(std::string_view fullName, int n);
    static std::string ToWriteableFullName(std::string_view fullName);

    // Throws SerializationError when a record refers to itself, directly or through other
    // records, or records nest deeper than kMaxNesting: such a schema cannot describe a value.
    void CheckNesting() const;
    static constexpr int kMaxNesting = 32;

    // 32-bit hash over the version and every description, each list taken in full-name order.
    std::int32_t GetHash() const;
    friend bool operator==(const WorldMetaData& a, const WorldMetaData& b) {
        return a.GetHash() == b.GetHash();
    }
    // A copy with every list, field list and value list in key order (ordinal): the order
    // in which the difference walk meets types and fields.
    WorldMetaData SortedCopy() const;

    std::string ToString() const;
};

}  // namespace KestruneTools::ECSGame
