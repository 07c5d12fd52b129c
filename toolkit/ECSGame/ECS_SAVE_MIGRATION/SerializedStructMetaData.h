#pragma once
// The saved description of one record type (a component, a list element or a serializable
// structure): its full name and its fields as (type full name, field name) pairs in
// declaration order.
#include "toolkit/core/Serialization/IBinarySerializable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace reflect {
class TypeInfo;
}

namespace KestruneTools::ECSGame {

struct FieldMeta {
    std::string typeFullName;
    std::string name;
    friend bool operator==(const FieldMeta&, const FieldMeta&) = default;
};

class SerializedStructMetaData : public IBinarySerializable {
public:
    SerializedStructMetaData() = default;
    SerializedStructMetaData(std::string fullName, std::vector<FieldMeta> fields)
        : fullName(std::move(fullName)), fields(std::move(fields)) {}

    std::string fullName;
    std::vector<FieldMeta> fields;

    // The description of a record type of the build: its full name and its instance fields
    // (type full name, field name) in declaration order.
    static SerializedStructMetaData CreateFromType(const reflect::TypeInfo& type);

    void Write(BinaryWriter& bw) const override;
    void Read(BinaryReader& br) override;

    // 32-bit hash over the full name and the fields taken in field-name order. The fields
    // themselves are not reordered: the declared order is what files are written in.
    std::int32_t GetHash() const;
    // Equal when the hashes are equal (so field order does not matter).
    friend bool operator==(const SerializedStructMetaData& a, const SerializedStructMetaData& b) {
        return a.GetHash() == b.GetHash();
    }

    // The type full name of the first field of that name, or "" (logged when logErrors).
    std::string GetFieldTypeFullName(std::string_view fieldName, bool logErrors) const;
    const FieldMeta* FindField(std::string_view fieldName) const;

    // "Name (fields:System.Int32 x, ...)", "NoItems" when there are no fields.
    std::string ToString() const;
};

}  // namespace KestruneTools::ECSGame
