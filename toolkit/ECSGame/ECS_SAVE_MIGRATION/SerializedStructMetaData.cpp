/*
 * Builds, stores, hashes and prints the description of a record type. A description comes either
 * from reflection through CreateFromType or from a file through Read, and both fill the same name
 * and field list. GetHash reduces that list to a number that ignores field order, while Write and
 * ToString keep the order as it stands.
 */
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/SerializedStructMetaData.h"

#include "platform/base/Log.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MetaHash.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/WorldMetaDataUtils.h"
#include "toolkit/core/Serialization/SerializationUtils.h"

namespace KestruneTools::ECSGame {

SerializedStructMetaData SerializedStructMetaData::CreateFromType(const reflect::TypeInfo& type) {
    SerializedStructMetaData meta;
    meta.fullName = type.FullName();
    // The type name goes first and the field name second, matching FieldMeta. Both are strings, so
    // swapped arguments would still compile.
    for (const reflect::Field& f : WorldMetaDataUtils::GetFieldsToSerialize(type))
        meta.fields.push_back({f.Type().FullName(), f.Name()});
    return meta;
}

// Read takes the values back in exactly this order, type before name. Changing the order on one
// side only would exchange the two strings without a type error.
void SerializedStructMetaData::Write(BinaryWriter& bw) const {
    bw.WriteString(fullName);
    SerializationUtils::WriteList(fields, bw, [&](const FieldMeta& f) {
        bw.WriteString(f.typeFullName);
        bw.WriteString(f.name);
    });
}

void SerializedStructMetaData::Read(BinaryReader& br) {
    fullName = br.ReadString();
    SerializationUtils::ReadList(fields, br, [&] {
        FieldMeta f;
        f.typeFullName = br.ReadString();
        f.name = br.ReadString();
        return f;
    });
}

std::int32_t SerializedStructMetaData::GetHash() const {
    std::vector<std::int64_t> items;
    // Sorting by name makes fields listed as b, a hash like a, b. Each name is paired with its
    // type, so a changed type also enters the hash.
    for (const FieldMeta* f : MetaHash::SortedBy(fields, [](const FieldMeta& m) -> const std::string& { return m.name; }))
        items.push_back(MetaHash::Pair(MetaHash::Text(f->name), MetaHash::Text(f->typeFullName)));
    return MetaHash::Low32(MetaHash::Pair(MetaHash::Sequence(items), MetaHash::Text(fullName)));
}

// The result points into fields, so it is valid only until that vector changes.
const FieldMeta* SerializedStructMetaData::FindField(std::string_view fieldName) const {
    for (const auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

std::string SerializedStructMetaData::GetFieldTypeFullName(std::string_view fieldName,
                                                           bool logErrors) const {
    if (const FieldMeta* f = FindField(fieldName)) return f->typeFullName;
    if (logErrors)
        engine::Log::Error("cant find field " + std::string(fieldName) +
                           " type, it does not exist in " + fullName);
    return "";
}

std::string SerializedStructMetaData::ToString() const {
    std::string out = fullName + " (fields:";
    if (fields.empty()) out += "NoItems";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) out += ", ";
        out += fields[i].typeFullName + " " + fields[i].name;
    }
    return out + ")";
}

}  // namespace KestruneTools::ECSGame
