#pragma once
// The saved description of one enum: its full name and its value names in the order of
// their numeric values.
#include "toolkit/core/Serialization/IBinarySerializable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace reflect {
class TypeInfo;
}

namespace KestruneTools::ECSGame {

class EnumMetaData : public IBinarySerializable {
public:
    EnumMetaData() = default;
    EnumMetaData(std::string fullName, std::vector<std::string> values)
        : fullName(std::move(fullName)), values(std::move(values)) {}

    std::string fullName;
    std::vector<std::string> values;

    // The description of an enum of the build: its value names in ascending numeric order.
    static EnumMetaData CreateFromType(const reflect::TypeInfo& type);

    void Write(BinaryWriter& bw) const override;
    void Read(BinaryReader& br) override;

    // 32-bit hash over the full name and the value names taken in name order; the list
    // itself keeps its declared order (the first declared value is the default).
    std::int32_t GetHash() const;
    friend bool operator==(const EnumMetaData& a, const EnumMetaData& b) {
        return a.GetHash() == b.GetHash();
    }

    // Same number of names and every name of other occurs here.
    bool SameAs(const EnumMetaData& other) const;
    bool HasValue(const std::string& name) const;

    struct Diffs {
        std::vector<std::string> added;    // new names the old enum lacks, in new order
        std::vector<std::string> removed;  // old names the new enum lacks, in old order
    };
    static Diffs GetDiffs(const EnumMetaData& oldEnum, const EnumMetaData& newEnum);

    // Value names joined by ", " ("NoItems" when there are none).
    std::string PrintValues() const;
    std::string ToString() const;
};

}  // namespace KestruneTools::ECSGame
