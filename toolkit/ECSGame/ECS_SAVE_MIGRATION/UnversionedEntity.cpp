/*
 * Writes and reads one entity in a compact binary form whose layout comes entirely from the
 * schema. A component is stored as its index in the schema followed by its field values; a buffer
 * is stored as index, element count and elements. The values carry no names or type tags, so
 * reading needs the same schema, in the same order, that was used for writing. WriteUnversioned
 * and ReadUnversioned recurse through nested records and mirror each other, and counts from the
 * file are checked against the bytes left before they are used.
 */
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/UnversionedEntity.h"

#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/WorldMetaDataUtils.h"
#include "toolkit/core/Serialization/SerializationError.h"

#include <map>

namespace KestruneTools::ECSGame {

namespace {

constexpr std::size_t kIndexBytes = 4;
constexpr std::size_t kCountBytes = 4;

// Fewest bytes one value of the record takes in a file (an enum name takes its length byte).
std::size_t MinValueSize(const WorldMetaData& meta, const SerializedStructMetaData& rec,
                         std::map<const SerializedStructMetaData*, std::size_t>& memo, int depth) {
    // The memo is keyed by the record's address inside the schema, so the schema must not change
    // while one Read is running.
    if (auto it = memo.find(&rec); it != memo.end()) return it->second;
    // A record that contains itself is stored in the memo only after its fields are done, so this
    // limit is what ends the recursion.
    if (depth > WorldMetaData::kMaxNesting)
        throw SerializationError("record " + rec.fullName + " nests too deep");
    // A field of an unrecognized type adds nothing, which keeps the sum a lower bound.
    std::size_t size = 0;
    for (const auto& f : rec.fields) {
        if (const auto* nested = meta.GetAnyStructMeta(f.typeFullName))
            size += MinValueSize(meta, *nested, memo, depth + 1);
        else if (meta.IsEnum(f.typeFullName))
            size += 1;
        else if (auto kind = WorldMetaDataUtils::GetPrimitiveType(f.typeFullName))
            size += WorldMetaDataUtils::MinByteSize(*kind);
    }
    memo[&rec] = size;
    return size;
}

// Reads a count and checks that `count` items of at least `itemBytes` each fit in the bytes
// left; a negative count reads as 0.
std::int32_t ReadCheckedCount(BinaryReader& r, std::size_t itemBytes, const char* what) {
    const std::int32_t count = r.ReadInt32();
    if (count <= 0) return 0;
    // A record without fields has size 0; counting it as 1 avoids a division by zero and still
    // limits the count. With 20 bytes left and 8 per item, 20 / 8 gives 2, so a count of 3 is
    // refused. Dividing also avoids the overflow that count times size could cause.
    const std::size_t per = itemBytes == 0 ? 1 : itemBytes;
    if (static_cast<std::size_t>(count) > r.Remaining() / per)
        throw SerializationError(std::string(what) + " count " + std::to_string(count) +
                                 " exceeds the bytes left");
    return count;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    // The size test comes first because the subtraction is unsigned and would wrap for a suffix
    // longer than the text.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

void UnversionedEntity::WriteUnversioned(const FieldMap& value, const SerializedStructMetaData& valueMeta,
                                         BinaryWriter& w, const WorldMetaData& meta, int depth) {
    if (depth > WorldMetaData::kMaxNesting)
        throw SaveDataError("record " + valueMeta.fullName + " nests too deep");
    for (const auto& f : valueMeta.fields) {
        // Only fields named in the schema are looked up, so an extra entry in the map is left out
        // of the output without an error.
        const UnversionedValue* v = value.Find(f.name);
        if (!v || v->IsNone())
            throw SaveDataError("field " + f.name + " of " + valueMeta.fullName + " has no value");
        if (const auto* nested = meta.GetAnyStructMeta(f.typeFullName)) {
            const FieldMap* map = v->Get<FieldMap>();
            if (!map)
                throw SaveDataError("field " + f.name + " of " + valueMeta.fullName +
                                    " must hold a record but holds " + v->KindFullName());
            WriteUnversioned(*map, *nested, w, meta, depth + 1);
        } else if (meta.IsEnum(f.typeFullName)) {
            const std::string* name = v->Get<std::string>();
            if (!name)
                throw SaveDataError("field " + f.name + " of " + valueMeta.fullName +
                                    " must hold an enum value name but holds " + v->KindFullName());
            w.WriteString(*name);
        } else {
            auto kind = WorldMetaDataUtils::GetPrimitiveType(f.typeFullName);
            if (!kind)
                throw SaveDataError("field " + f.name + " of " + valueMeta.fullName +
                                    " has type " + f.typeFullName + " that cannot be saved");
            // Nothing is converted: a float held for a System.Int32 field throws, since other
            // bytes here would shift everything read after them.
            if (WorldMetaDataUtils::KindOf(*v) != kind)
                throw SaveDataError("field " + f.name + " of " + valueMeta.fullName + " must hold " +
                                    f.typeFullName + " but holds " + v->KindFullName());
            WorldMetaDataUtils::WritePrimitive(w, *v);
        }
    }
}

FieldMap UnversionedEntity::ReadUnversioned(const SerializedStructMetaData& valueMeta, BinaryReader& r,
                                            const WorldMetaData& meta, int depth) {
    if (depth > WorldMetaData::kMaxNesting)
        throw SerializationError("record " + valueMeta.fullName + " nests too deep");
    FieldMap map;
    for (const auto& f : valueMeta.fields) {
        UnversionedValue v;
        // The order of these tests has to match WriteUnversioned, because the bytes do not say
        // which case produced them.
        if (const auto* nested = meta.GetAnyStructMeta(f.typeFullName))
            v = ReadUnversioned(*nested, r, meta, depth + 1);
        else if (meta.IsEnum(f.typeFullName))
            v = r.ReadString();
        else
            v = WorldMetaDataUtils::ReadPrimitive(r, f.typeFullName);
        if (!map.Add(f.name, std::move(v)))
            throw SerializationError("field " + f.name + " occurs twice in " + valueMeta.fullName);
    }
    return map;
}

void UnversionedEntity::Write(BinaryWriter& w, const WorldMetaData& meta) const {
    // Unknown names are refused before the first byte goes out. The counts below are the map
    // sizes, yet the loops write only records found in the schema, so an unknown name would make
    // the count too high. A bad value found later throws after part of the entity is written.
    for (const auto& [name, value] : components)
        if (!meta.IsComponent(name))
            throw SaveDataError("component " + name + " is not in the schema");
    for (const auto& [name, value] : buffers)
        if (!meta.IsBuffer(name)) throw SaveDataError("buffer " + name + " is not in the schema");

    w.WriteInt32(static_cast<std::int32_t>(components.Size()));
    // Walking the schema instead of the map gives the same bytes whatever order the components
    // were added in.
    for (std::size_t i = 0; i < meta.components.size(); ++i) {
        const auto& desc = meta.components[i];
        if (const FieldMap* value = components.Find(desc.fullName)) {
            w.WriteInt32(static_cast<std::int32_t>(i));
            WriteUnversioned(*value, desc, w, meta);
        }
    }
    w.WriteInt32(static_cast<std::int32_t>(buffers.Size()));
    for (std::size_t i = 0; i < meta.buffers.size(); ++i) {
        const auto& desc = meta.buffers[i];
        if (const auto* items = buffers.Find(desc.fullName)) {
            w.WriteInt32(static_cast<std::int32_t>(i));
            w.WriteInt32(static_cast<std::int32_t>(items->size()));
            for (const auto& item : *items) WriteUnversioned(item, desc, w, meta);
        }
    }
}

void UnversionedEntity::Read(BinaryReader& r, const WorldMetaData& meta) {
    std::map<const SerializedStructMetaData*, std::size_t> minSizes;
    // Old contents are dropped before parsing, so an exception leaves the entity partly filled,
    // not restored.
    components.Clear();
    // A component may have no fields, so its index alone is the smallest possible entry.
    const std::int32_t componentCount = ReadCheckedCount(r, kIndexBytes, "component");
    for (std::int32_t c = 0; c < componentCount; ++c) {
        const std::int32_t index = r.ReadInt32();
        if (index < 0 || static_cast<std::size_t>(index) >= meta.components.size())
            throw SerializationError("component index " + std::to_string(index) + " out of range");
        const auto& desc = meta.components[static_cast<std::size_t>(index)];
        if (!components.Add(desc.fullName, ReadUnversioned(desc, r, meta)))
            throw SerializationError("component " + desc.fullName + " occurs twice in one entity");
    }
    buffers.Clear();
    const std::int32_t bufferCount = ReadCheckedCount(r, kIndexBytes + kCountBytes, "list");
    for (std::int32_t b = 0; b < bufferCount; ++b) {
        const std::int32_t index = r.ReadInt32();
        if (index < 0 || static_cast<std::size_t>(index) >= meta.buffers.size())
            throw SerializationError("list index " + std::to_string(index) + " out of range");
        const auto& desc = meta.buffers[static_cast<std::size_t>(index)];
        if (buffers.Contains(desc.fullName))
            throw SerializationError("list " + desc.fullName + " occurs twice in one entity");
        // Checking against the smallest element size keeps a damaged count from causing a huge
        // reserve below.
        const std::int32_t itemCount =
            ReadCheckedCount(r, MinValueSize(meta, desc, minSizes, 0), "list element");
        std::vector<FieldMap> items;
        items.reserve(static_cast<std::size_t>(itemCount));
        for (std::int32_t i = 0; i < itemCount; ++i) items.push_back(ReadUnversioned(desc, r, meta));
        buffers.Add(desc.fullName, std::move(items));
    }
}

// The match is on plain text, not on whole name parts: "Info" also finds "Brodix.ClosetInfo", and
// empty text matches as soon as there is one component.
bool UnversionedEntity::HasComponent(std::string_view componentName) const {
    for (const auto& [name, value] : components)
        if (EndsWith(name, componentName)) return true;
    return false;
}

bool UnversionedEntity::HasBuffer(std::string_view bufferName) const {
    for (const auto& [name, value] : buffers)
        if (EndsWith(name, bufferName)) return true;
    return false;
}

}  // namespace KestruneTools::ECSGame
