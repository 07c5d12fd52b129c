/*
 * Builds, stores and compares the saved description of an enum. Write and Read handle the name
 * first and then the list, so they have to change together. The stored list keeps its order, but
 * the hash and both comparisons ignore it: moving a value is no difference, while adding or
 * removing one is.
 */
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/EnumMetaData.h"

#include "platform/reflect/TypeInfo.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MetaHash.h"
#include "toolkit/core/Serialization/SerializationUtils.h"

#include <algorithm>

namespace KestruneTools::ECSGame {

EnumMetaData EnumMetaData::CreateFromType(const reflect::TypeInfo& type) {
    return EnumMetaData(type.FullName(), type.EnumNames());
}

void EnumMetaData::Write(BinaryWriter& bw) const {
    bw.WriteString(fullName);
    SerializationUtils::WriteList(values, bw, [&](const std::string& v) { bw.WriteString(v); });
}

void EnumMetaData::Read(BinaryReader& br) {
    fullName = br.ReadString();
    SerializationUtils::ReadList(values, br, [&] { return br.ReadString(); });
}

// Sorts pointers, not the list, so {B, A} and {A, B} hash alike. operator== compares this hash
// alone, so whatever should make two enums differ has to enter it.
std::int32_t EnumMetaData::GetHash() const {
    std::vector<std::int64_t> items;
    for (const std::string* v : MetaHash::SortedBy(values, [](const std::string& s) -> const std::string& { return s; }))
        items.push_back(MetaHash::Text(*v));
    return MetaHash::Low32(MetaHash::Pair(MetaHash::Sequence(items), MetaHash::Text(fullName)));
}

bool EnumMetaData::HasValue(const std::string& name) const {
    return std::find(values.begin(), values.end(), name) != values.end();
}

bool EnumMetaData::SameAs(const EnumMetaData& other) const {
    // With distinct names, equal counts and inclusion in one direction already prove the same set.
    if (values.size() != other.values.size()) return false;
    for (const auto& v : other.values)
        if (!HasValue(v)) return false;
    return true;
}

// A renamed value appears twice, as its new name in added and its old name in removed.
EnumMetaData::Diffs EnumMetaData::GetDiffs(const EnumMetaData& oldEnum, const EnumMetaData& newEnum) {
    Diffs d;
    for (const auto& v : newEnum.values)
        if (!oldEnum.HasValue(v)) d.added.push_back(v);
    for (const auto& v : oldEnum.values)
        if (!newEnum.HasValue(v)) d.removed.push_back(v);
    return d;
}

std::string EnumMetaData::PrintValues() const {
    if (values.empty()) return "NoItems";
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out += ", ";
        out += values[i];
    }
    return out;
}

std::string EnumMetaData::ToString() const { return fullName + " (values:" + PrintValues() + ")"; }

}  // namespace KestruneTools::ECSGame
