/*
 * Copies the default world into field maps and rebuilds it from them, using reflection to reach
 * each saved field. Both directions recurse through nested records, with scalars and enums as the
 * leaves. Rebuilding finds types by name in a table shared by the whole process, which
 * UpdateCurrentTypes must have filled; the world overload does so itself, while the single-value
 * overload and GetType use whatever the table holds. A conversion that yields an empty value
 * leaves it to the caller whether to skip it or throw.
 */
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/UnversioningConverter.h"

#include "platform/base/Log.h"
#include "platform/ecs/World.h"
#include "platform/reflect/Decimal.h"
#include "platform/reflect/Registry.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/SaveDataError.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/WorldMetaDataUtils.h"

#include <fmt/format.h>

#include <map>

namespace KestruneTools::ECSGame {

namespace {

// Empty until the first UpdateCurrentTypes. The pointers refer to the reflection data and are not
// owned here.
std::unordered_map<std::string, const reflect::TypeInfo*> typeTable;

// Recurses together with FromVersionedToUnversioned: that function calls back here for a field
// that is itself a record. The fields come from the same list that rebuilding uses, so both
// directions agree on what is saved.
FieldMap RecordToFieldMap(const void* value, const reflect::TypeInfo& type) {
    FieldMap map;
    for (const reflect::Field& f : WorldMetaDataUtils::GetFieldsToSerialize(type))
        map.Add(f.Name(), UnversioningConverter::FromVersionedToUnversioned(f.Address(value), f.Type()));
    return map;
}

// No conversion between number kinds takes place: an Int32 value offered to an Int64 field gives
// an empty Value, which callers treat as a failure.
template <class T>
reflect::Value ScalarValue(const UnversionedValue& v) {
    const T* p = v.Get<T>();
    return p ? reflect::Value::From<T>(*p) : reflect::Value();
}

bool Contains(const std::vector<const reflect::TypeInfo*>& list, const reflect::TypeInfo* t) {
    return std::find(list.begin(), list.end(), t) != list.end();
}

}  // namespace

ecs::EntityManager& UnversioningConverter::Manager() {
    return ecs::World::Default().GetEntityManager();
}

UnversionedWorldData UnversioningConverter::VersionedToUnversioned() {
    const WorldMetaDataUtils::SavedTypes& saved = WorldMetaDataUtils::Types();
    UnversionedWorldData world;
    world.meta = WorldMetaData::CreateCurrent();
    ecs::EntityManager& m = Manager();
    for (const ecs::Entity e : m.GetAllEntities()) {
        // Appended before looking at components, so entities without saved data still keep their
        // place in the order.
        UnversionedEntity& ue = world.entities.emplace_back();
        for (const reflect::TypeInfo* t : saved.componentTypes)
            if (m.HasComponent(e, *t)) ue.components.Add(t->FullName(), RecordToFieldMap(m.ComponentPtr(e, *t), *t));
        for (const reflect::TypeInfo* t : saved.bufferItemTypes) {
            if (!m.HasBuffer(e, *t)) continue;
            // Items are reached through the operations of the list type made from the item type,
            // since the buffer's static type is unknown here.
            const reflect::TypeOps& list = t->Ops().listOf().Ops();
            void* items = m.BufferPtr(e, *t);
            const std::size_t n = list.listSize(items);
            std::vector<FieldMap> out;
            out.reserve(n);
            for (std::size_t i = 0; i < n; ++i) out.push_back(RecordToFieldMap(list.listAt(items, i), *t));
            ue.buffers.Add(t->FullName(), std::move(out));
        }
    }
    return world;
}

// p must point to a live object of exactly this type, because the casts below rely on the type
// description alone.
UnversionedValue UnversioningConverter::FromVersionedToUnversioned(const void* p, const reflect::TypeInfo& type) {
    switch (type.Primitive()) {
        case reflect::SavedPrimitive::Boolean: return *static_cast<const bool*>(p);
        case reflect::SavedPrimitive::Byte: return *static_cast<const std::uint8_t*>(p);
        case reflect::SavedPrimitive::Char: return *static_cast<const char16_t*>(p);
        case reflect::SavedPrimitive::Decimal: {
            return *static_cast<const Decimal*>(p);
        }
        case reflect::SavedPrimitive::Double: return *static_cast<const double*>(p);
        case reflect::SavedPrimitive::Single: return *static_cast<const float*>(p);
        case reflect::SavedPrimitive::Int32: return *static_cast<const std::int32_t*>(p);
        case reflect::SavedPrimitive::Int64: return *static_cast<const std::int64_t*>(p);
        case reflect::SavedPrimitive::None: break;
    }
    // A value without a name is stored as its number: an unnamed 7 becomes "7", which the enum
    // branch of UnversionedToVersioned can parse back.
    if (type.IsEnum() && type.Ops().enumGet) {
        const std::int64_t v = type.Ops().enumGet(p);
        if (const std::string* name = type.EnumName(v)) return *name;
        return std::to_string(v);
    }
    // Membership is tested by address, so a record is entered only if its own type description is
    // in the saved set.
    if (WorldMetaDataUtils::Types().records.contains(&type)) return RecordToFieldMap(p, type);
    // Only a string can be shown in the log; for other types the pointer cannot be printed, so the
    // type name in angle brackets stands in.
    const std::string text = type.Kind() == reflect::TypeKind::String ? *static_cast<const std::string*>(p)
                                                                       : "<" + type.FullName() + ">";
    engine::Log::Error("Cant unversion {0}, type = {1}", text, type.FullName());
    return {};
}

bool UnversioningConverter::UnversionedToVersioned(const UnversionedWorldData& world) {
    // Must come before the first GetType call, or names would be resolved against an empty or
    // outdated table.
    UpdateCurrentTypes();
    const WorldMetaDataUtils::SavedTypes& saved = WorldMetaDataUtils::Types();
    bool result = true;
    ecs::EntityManager& m = Manager();
    // The old entities are gone from here on, so a SaveDataError thrown further down reaches the
    // caller with only the entities built so far in the world.
    m.DestroyAllEntities();
    for (const UnversionedEntity& ue : world.entities) {
        const ecs::Entity e = m.CreateEntity();
        for (const auto& [name, map] : ue.components) {
            const reflect::TypeInfo* t = GetType(name);
            // The table also holds enums, scalars and nested records, so finding the name is not
            // enough; the type must be one that is saved as a component.
            if (!t || !Contains(saved.componentTypes, t)) {
                engine::Log::Error("componentType " + name + " does not exist in current version");
                result = false;
                continue;
            }
            const auto& fields = WorldMetaDataUtils::GetFieldsToSerialize(*t);
            // Together with the lookup by name below, equal counts reveal changes in either
            // direction. A save with {a, b} against a build with {a, c} passes here with 2 and 2,
            // and is then caught because c is not found.
            if (map.Size() != fields.size()) {
                engine::Log::Error("componentType " + name + " fileds count changed " +
                                   fmt::format("({0} in curr version, {1} in save)", fields.size(), map.Size()));
                result = false;
                continue;
            }
            // Starts as a fresh value of the type; a field skipped below keeps what this gave it,
            // and the component is still added.
            reflect::Value value(*t);
            for (const reflect::Field& f : fields) {
                const UnversionedValue* entry = map.Find(f.Name());
                if (!entry) {
                    engine::Log::Error("field " + f.Name() + " does not exist in component " + name);
                    result = false;
                    continue;
                }
                // The target type is the one the build's field has now, not the one in the saved
                // schema. Depth starts at 1 because the component itself is level 0.
                reflect::Value fieldValue = UnversionedToVersioned(*entry, f.Type().FullName(), world.meta, 1);
                if (fieldValue.Empty()) {
                    engine::Log::Error("value {0} of field {1} of component {2} cant be converted to versioned",
                                       entry->ToText(), f.Name(), name);
                    result = false;
                    continue;
                }
                f.Set(value.Data(), fieldValue);
            }
            m.AddComponentData(e, value);
        }
        for (const auto& [name, items] : ue.buffers) {
            const reflect::TypeInfo* t = GetType(name);
            if (!t || !Contains(saved.bufferItemTypes, t)) {
                engine::Log::Error("buffer " + name + " does not exist in current version");
                result = false;
                continue;
            }
            // Added before the loop so that an empty saved list still gives the entity its buffer.
            m.AddBuffer(e, *t);
            for (const FieldMap& item : items) {
                reflect::Value element = UnversionedToVersioned(UnversionedValue(item), name, world.meta, 1);
                // Unlike a component field, an element is not skipped: that would shift all later
                // ones to a different index.
                if (element.Empty()) throw SaveDataError("an element of list " + name + " cannot be rebuilt");
                m.AppendBufferElement(e, element);
            }
        }
    }
    return result;
}

reflect::Value UnversioningConverter::UnversionedToVersioned(const UnversionedValue& value,
                                                             std::string_view typeFullName, const WorldMetaData& meta,
                                                             int depth) {
    // Limits the recursion through nested records; each record level adds one.
    if (depth > WorldMetaData::kMaxNesting)
        throw SaveDataError("value of " + std::string(typeFullName) + " nests too deep");
    const reflect::TypeInfo* t = GetType(typeFullName);
    if (!t) throw SaveDataError("type " + std::string(typeFullName) + " is not a saved type of this build");
    switch (t->Primitive()) {
        case reflect::SavedPrimitive::Boolean: return ScalarValue<bool>(value);
        case reflect::SavedPrimitive::Byte: return ScalarValue<std::uint8_t>(value);
        case reflect::SavedPrimitive::Char: return ScalarValue<char16_t>(value);
        case reflect::SavedPrimitive::Decimal: {
            const Decimal* d = value.Get<Decimal>();
            return d ? reflect::Value::From(*d) : reflect::Value();
        }
        case reflect::SavedPrimitive::Double: return ScalarValue<double>(value);
        case reflect::SavedPrimitive::Single: return ScalarValue<float>(value);
        case reflect::SavedPrimitive::Int32: return ScalarValue<std::int32_t>(value);
        case reflect::SavedPrimitive::Int64: return ScalarValue<std::int64_t>(value);
        case reflect::SavedPrimitive::None: break;
    }
    if (t->IsEnum()) {
        const std::string* text = value.Get<std::string>();
        std::int64_t number = 0;
        // Accepts a value name or a number as text. Anything else, including a value that is no
        // string, throws instead of returning empty.
        if (!text || !t->TryParseEnumOrNumber(*text, number))
            throw SaveDataError("value " + value.ToText() + " is no value of enum " + t->FullName());
        reflect::Value out(*t);
        out.SetEnumInt(number);
        return out;
    }
    if (!WorldMetaDataUtils::Types().records.contains(t)) {
        engine::Log::Error("Cant version {0}, type = {1}", value.ToText(), t->FullName());
        return {};
    }
    const FieldMap* map = value.Get<FieldMap>();
    // Returned without logging, because the caller reacts: a component field is logged and
    // skipped, while a nested field or a list element throws.
    if (!map) return {};
    reflect::Value out(*t);
    // Driven by the build's fields, so extra entries in the map are ignored here, whereas a
    // missing one throws. At component level a missing field is only logged.
    for (const reflect::Field& f : WorldMetaDataUtils::GetFieldsToSerialize(*t)) {
        const UnversionedValue* entry = map->Find(f.Name());
        if (!entry) throw SaveDataError("field " + f.Name() + " is missing in a value of " + t->FullName());
        reflect::Value fieldValue = UnversionedToVersioned(*entry, f.Type().FullName(), meta, depth + 1);
        if (fieldValue.Empty())
            throw SaveDataError("field " + f.Name() + " of " + t->FullName() + " holds " + entry->KindFullName());
        f.Set(out.Data(), fieldValue);
    }
    return out;
}

// Clearing first drops names that are no longer saved. If two groups share a full name the later
// assignment wins, so the primitives take precedence.
void UnversioningConverter::UpdateCurrentTypes() {
    const WorldMetaDataUtils::SavedTypes& saved = WorldMetaDataUtils::Types();
    typeTable.clear();
    for (const reflect::TypeInfo* t : saved.allStructTypes) typeTable[t->FullName()] = t;
    for (const reflect::TypeInfo* t : saved.enumTypes) typeTable[t->FullName()] = t;
    for (const reflect::TypeInfo* t : reflect::SavedPrimitiveTypes()) typeTable[t->FullName()] = t;
}

const reflect::TypeInfo* UnversioningConverter::GetType(std::string_view fullName) {
    // The table is keyed by std::string, so the view is copied for the lookup.
    auto it = typeTable.find(std::string(fullName));
    return it == typeTable.end() ? nullptr : it->second;
}

const std::unordered_map<std::string, const reflect::TypeInfo*>& UnversioningConverter::types() {
    return typeTable;
}

const std::string& UnversioningConverter::GetIndent(int indent) {
    // A std::map keeps its elements in place when others are added. ToString depends on this: it
    // holds a reference to its indent while deeper calls insert new ones.
    static std::map<int, std::string> indents;
    auto it = indents.find(indent);
    // Level 3 gives six spaces; a negative level is treated as zero.
    if (it == indents.end()) it = indents.emplace(indent, std::string(static_cast<std::size_t>(std::max(indent, 0)) * 2, ' ')).first;
    return it->second;
}

// Entries stand at the same indent as their braces. At indent 0, {a: 1, b: {c: 2}} prints "{",
// "a:1,", "b:", then two spaces in "{", "c:2" and "}", and a final "}" on lines of their own.
std::string UnversioningConverter::ToString(const UnversionedValue& value, int indent) {
    const FieldMap* map = value.Get<FieldMap>();
    if (!map) return value.ToText();
    const std::string& pad = GetIndent(indent);
    if (map->Empty()) return pad + "{ }";
    std::string out = pad + "{\n";
    bool first = true;
    for (const FieldEntry& entry : map->Entries()) {
        if (!first) out += ",\n";
        first = false;
        // A nested map starts on a new line because its text already begins with its own indent; a
        // scalar follows the colon directly.
        const std::string inner = entry.value.Is<FieldMap>() ? "\n" + ToString(entry.value, indent + 1)
                                                             : ToString(entry.value, indent + 1);
        out += pad + entry.name + ":" + inner;
    }
    return out + "\n" + pad + "}";
}

}  // namespace KestruneTools::ECSGame
