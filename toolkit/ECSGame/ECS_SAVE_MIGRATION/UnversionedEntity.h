#pragma once
// One entity of the version-independent world: its components and per-entity lists as field
// maps, keyed by the record's full name.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/FieldMap.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/NamedValues.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/SaveDataError.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/WorldMetaData.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace KestruneTools::ECSGame {

class UnversionedEntity {
public:
    NamedValues<FieldMap> components;
    NamedValues<std::vector<FieldMap>> buffers;

    // Components, then lists, each in the schema's order by index. Throws SaveDataError for
    // a record the schema lacks or a value that does not fit its description.
    void Write(BinaryWriter& writer, const WorldMetaData& meta) const;
    // Throws SerializationError for a malformed entity (index out of range, a record twice,
    // a count larger than the bytes left could hold, data that ends early).
    void Read(BinaryReader& reader, const WorldMetaData& meta);

    static void WriteUnversioned(const FieldMap& value, const SerializedStructMetaData& valueMeta,
                                 BinaryWriter& writer, const WorldMetaData& meta, int depth = 0);
    static FieldMap ReadUnversioned(const SerializedStructMetaData& valueMeta, BinaryReader& reader,
                                    const WorldMetaData& meta, int depth = 0);

    // Whether some component (list) full name ends with the given text, so a short name such
    // as "ClosetInfo" finds "Brodix.ClosetInfo".
    bool HasComponent(std::string_view componentName) const;
    bool HasBuffer(std::string_view bufferName) const;

    // Changes one field in place; false when the component or the field is missing. A value
    // of another kind than T throws SaveDataError.
    template <class T>
    bool Change(std::string_view componentFullName, std::string_view fieldName,
                const std::function<void(T&)>& action) {
        FieldMap* comp = components.Find(componentFullName);
        if (!comp) return false;
        UnversionedValue* v = comp->Find(fieldName);
        if (!v) return false;
        T* typed = v->Get<T>();
        if (!typed)
            throw SaveDataError("field " + std::string(fieldName) + " of " +
                                std::string(componentFullName) + " holds " + v->KindFullName());
        T copy = *typed;
        action(copy);
        *v = UnversionedValue(std::move(copy));
        return true;
    }

    friend bool operator==(const UnversionedEntity&, const UnversionedEntity&) = default;
};

}  // namespace KestruneTools::ECSGame
