/*
 * Maps primitive type names, kinds, values and bytes onto one another, and works out which
 * registered types a save may contain. The primitive half starts from one static table, which name
 * lookup, error texts and schema naming all share. The type half keeps a cached result beside the
 * registry it came from: Types() fills it on demand, SetTypeRegistry drops it, and the validity
 * checks walk it, with TypeAllowed and SerializedStructDataTypeAllowed calling each other down
 * through nested fields.
 */
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/WorldMetaDataUtils.h"

#include "platform/ecs/Markers.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/SaveDataError.h"
#include "toolkit/core/Serialization/SerializationError.h"

#include <algorithm>

namespace KestruneTools::ECSGame {

// Built once on first call. ReadPrimitive accepts exactly the full names listed here, so a new
// kind needs a row here as well as a case in each switch and a line in KindOf and WritePrimitive.
const std::array<WorldMetaDataUtils::Primitive, 8>& WorldMetaDataUtils::AllowedPrimitiveTypes() {
    static const std::array<Primitive, 8> table{{
        {PrimitiveKind::Boolean, "System.Boolean", "Boolean"},
        {PrimitiveKind::Byte, "System.Byte", "Byte"},
        {PrimitiveKind::Char, "System.Char", "Char"},
        {PrimitiveKind::Decimal, "System.Decimal", "Decimal"},
        {PrimitiveKind::Double, "System.Double", "Double"},
        {PrimitiveKind::Single, "System.Single", "Single"},
        {PrimitiveKind::Int32, "System.Int32", "Int32"},
        {PrimitiveKind::Int64, "System.Int64", "Int64"},
    }};
    return table;
}

// The match is exact and case-sensitive on the full name: "System.Int32" gives Int32, while the
// short name "Int32" gives nothing.
std::optional<PrimitiveKind> WorldMetaDataUtils::GetPrimitiveType(std::string_view typeFullName) {
    for (const auto& p : AllowedPrimitiveTypes())
        if (typeFullName == p.fullName) return p.kind;
    return std::nullopt;
}

bool WorldMetaDataUtils::PrimitiveTypeIsAllowed(std::string_view typeFullName) {
    return GetPrimitiveType(typeFullName).has_value();
}

// Decides by the C++ type held, never by the number: a char16_t is Char and a float is Single,
// whatever their value.
std::optional<PrimitiveKind> WorldMetaDataUtils::KindOf(const UnversionedValue& v) {
    if (v.Is<bool>()) return PrimitiveKind::Boolean;
    if (v.Is<std::uint8_t>()) return PrimitiveKind::Byte;
    if (v.Is<char16_t>()) return PrimitiveKind::Char;
    if (v.Is<Decimal>()) return PrimitiveKind::Decimal;
    if (v.Is<double>()) return PrimitiveKind::Double;
    if (v.Is<float>()) return PrimitiveKind::Single;
    if (v.Is<std::int32_t>()) return PrimitiveKind::Int32;
    if (v.Is<std::int64_t>()) return PrimitiveKind::Int64;
    return std::nullopt;
}

// The literals are typed so that the result holds the very C++ type that KindOf and WritePrimitive
// test for.
UnversionedValue WorldMetaDataUtils::DefaultOf(PrimitiveKind kind) {
    switch (kind) {
        case PrimitiveKind::Boolean: return false;
        case PrimitiveKind::Byte: return std::uint8_t{0};
        case PrimitiveKind::Char: return char16_t{0};
        case PrimitiveKind::Decimal: return Decimal{};
        case PrimitiveKind::Double: return 0.0;
        case PrimitiveKind::Single: return 0.0f;
        case PrimitiveKind::Int32: return std::int32_t{0};
        case PrimitiveKind::Int64: return std::int64_t{0};
    }
    // Reached only for a number outside the enumeration; the result is then a default-constructed
    // value.
    return {};
}

// A lower bound, so Char counts as 1 although char16_t takes two bytes in memory. A run of 1000
// Int64 values, for example, needs at least 8000 bytes.
std::size_t WorldMetaDataUtils::MinByteSize(PrimitiveKind kind) {
    switch (kind) {
        case PrimitiveKind::Boolean:
        case PrimitiveKind::Byte:
        case PrimitiveKind::Char: return 1;
        case PrimitiveKind::Decimal: return 16;
        case PrimitiveKind::Double:
        case PrimitiveKind::Int64: return 8;
        case PrimitiveKind::Single:
        case PrimitiveKind::Int32: return 4;
    }
    return 1;
}

// Writes the bare value with no mark of its kind, so whoever reads it must already know the type
// from the schema. ReadPrimitive with a different type name would take the wrong number of bytes
// and shift everything after it.
void WorldMetaDataUtils::WritePrimitive(BinaryWriter& w, const UnversionedValue& v) {
    if (auto p = v.Get<bool>()) return w.WriteBool(*p);
    if (auto p = v.Get<std::uint8_t>()) return w.WriteByte(*p);
    if (auto p = v.Get<char16_t>()) return w.WriteChar(*p);
    if (auto p = v.Get<Decimal>()) return w.WriteDecimal(*p);
    if (auto p = v.Get<double>()) return w.WriteDouble(*p);
    if (auto p = v.Get<float>()) return w.WriteSingle(*p);
    if (auto p = v.Get<std::int32_t>()) return w.WriteInt32(*p);
    if (auto p = v.Get<std::int64_t>()) return w.WriteInt64(*p);
    throw SaveDataError("cannot write " + v.KindFullName() + " as a primitive value");
}

UnversionedValue WorldMetaDataUtils::ReadPrimitive(BinaryReader& r, std::string_view typeFullName) {
    auto kind = GetPrimitiveType(typeFullName);
    // Thrown before any byte is taken, so the reader has not moved when the name is unknown.
    if (!kind) throw SerializationError("no decoder for type " + std::string(typeFullName));
    switch (*kind) {
        case PrimitiveKind::Boolean: return r.ReadBool();
        case PrimitiveKind::Byte: return r.ReadByte();
        case PrimitiveKind::Char: return r.ReadChar();
        case PrimitiveKind::Decimal: return r.ReadDecimal();
        case PrimitiveKind::Double: return r.ReadDouble();
        case PrimitiveKind::Single: return r.ReadSingle();
        case PrimitiveKind::Int32: return r.ReadInt32();
        case PrimitiveKind::Int64: return r.ReadInt64();
    }
    throw SerializationError("no decoder for type " + std::string(typeFullName));
}

}  // namespace KestruneTools::ECSGame

namespace KestruneTools::ECSGame {

namespace {

// Null stands for the default registry; the pointer is not owned, so a registry set here must
// outlive its use.
reflect::Registry* typeRegistry = nullptr;
std::optional<WorldMetaDataUtils::SavedTypes> savedTypes;
std::size_t savedTypesFrom = 0;  // the registry's type count the list was found from

// Looks at direct fields only and compares type descriptions by address, so it relies on each type
// having a single TypeInfo. Deeper nesting is covered by the repeated passes in FindSavedTypes.
bool HoldsInAField(const std::vector<const reflect::TypeInfo*>& records, const reflect::TypeInfo& type) {
    for (const reflect::TypeInfo* r : records)
        for (const reflect::Field& f : r->Fields())
            if (&f.Type() == &type) return true;
    return false;
}

// Components and list elements are the roots; serializable structures and enums are saved only
// when something already in the list holds them.
WorldMetaDataUtils::SavedTypes FindSavedTypes(const reflect::Registry& reg) {
    WorldMetaDataUtils::SavedTypes t;
    for (const reflect::TypeInfo* type : reg.GetAllDerivedTypes<ecs::IComponentData>())
        if (type->IsStruct()) t.componentTypes.push_back(type);
    for (const reflect::TypeInfo* type : reg.GetAllDerivedTypes<ecs::IBufferElementData>())
        if (type->IsStruct()) t.bufferItemTypes.push_back(type);
    t.allStructTypes = t.componentTypes;
    t.allStructTypes.insert(t.allStructTypes.end(), t.bufferItemTypes.begin(), t.bufferItemTypes.end());

    // Serializable structs that are not already roots. Those never reached by the passes below
    // stay here and are left out of the schema.
    std::vector<const reflect::TypeInfo*> candidates;
    for (const reflect::TypeInfo* type : reg.Types())
        if (type->IsStruct() && type->IsSerializable() &&
            std::find(t.allStructTypes.begin(), t.allStructTypes.end(), type) == t.allStructTypes.end())
            candidates.push_back(type);
    bool moved = true;
    // Repeats until a pass adds nothing, because each accepted structure can bring in others. If a
    // component holds A, A holds B, and the candidates are [A, B], the first pass rejects B and
    // accepts A, and the second accepts B.
    while (moved && !candidates.empty()) {
        moved = false;
        // Walking backwards keeps the erase below from shifting entries still to be visited. The
        // direction also fixes the order of serializedStructs, and so the order of that list in a
        // schema built from it.
        for (std::size_t i = candidates.size(); i-- > 0;) {
            if (!HoldsInAField(t.allStructTypes, *candidates[i])) continue;
            t.serializedStructs.push_back(candidates[i]);
            t.allStructTypes.push_back(candidates[i]);
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
            moved = true;
        }
    }
    // Has to follow the passes above, since an enum may be held only by a structure they added.
    for (const reflect::TypeInfo* type : reg.Types())
        if (type->IsEnum() && HoldsInAField(t.allStructTypes, *type)) t.enumTypes.push_back(type);
    t.records.insert(t.allStructTypes.begin(), t.allStructTypes.end());
    return t;
}

// A null report drops the line, so the checks can be run for their result alone.
void AddLine(std::string* report, const std::string& line) {
    if (report) *report += line + "\n";
}

}  // namespace

// Do not hold the reference, or pointers into its lists, across a type registration or a call to
// SetTypeRegistry: the next call may rebuild the lists, and SetTypeRegistry destroys them.
const WorldMetaDataUtils::SavedTypes& WorldMetaDataUtils::Types() {
    // Found again when types were registered since (so an early look cannot leave the build
    // with a partial list).
    const std::size_t count = TypeRegistry().Types().size();
    if (!savedTypes || savedTypesFrom != count) {
        savedTypes = FindSavedTypes(TypeRegistry());
        savedTypesFrom = count;
    }
    return *savedTypes;
}

void WorldMetaDataUtils::SetTypeRegistry(reflect::Registry* registry) {
    typeRegistry = registry;
    // Needed because Types() notices a change only by the type count, and two registries can have
    // the same count.
    savedTypes.reset();
}

reflect::Registry& WorldMetaDataUtils::TypeRegistry() {
    return typeRegistry ? *typeRegistry : reflect::Registry::Default();
}

// The checks below take their fields from here, but FindSavedTypes reads Fields() directly, so a
// filter added here alone would not change which types are found.
const std::vector<reflect::Field>& WorldMetaDataUtils::GetFieldsToSerialize(const reflect::TypeInfo& type) {
    return type.Fields();
}

bool WorldMetaDataUtils::IsCurrentMetaValid(std::string* report) {
    bool ok = true;
    // The check stands left of && so that it runs even after an earlier failure; with the operands
    // swapped, the report would stop at the first bad type.
    for (const reflect::TypeInfo* t : Types().componentTypes) ok = TypeAllowed(*t, report) && ok;
    for (const reflect::TypeInfo* t : Types().bufferItemTypes) ok = SerializedStructDataTypeAllowed(*t, report) && ok;
    return ok;
}

bool WorldMetaDataUtils::TypeAllowed(const reflect::TypeInfo& type, std::string* report) {
    if (type.Primitive() != reflect::SavedPrimitive::None) return true;
    if (type.IsEnum()) {
        // An enum needs at least one registered value; a registration with an empty value list is
        // rejected.
        if (type.IsRegistered() && !type.EnumValues().empty()) return true;
        AddLine(report, "enum " + type.FullName() + " is not registered with its values");
        return false;
    }
    if (type.IsStruct()) return SerializedStructDataTypeAllowed(type, report);
    std::string names;
    for (const auto& p : AllowedPrimitiveTypes()) names += (names.empty() ? "" : ", ") + std::string(p.shortName);
    const std::string name = type.FullName().empty() ? "(unnamed)" : type.Name();
    AddLine(report, "type " + name + " is not serialized struct, enum or one of " + names);
    return false;
}

// Membership is tested before the fields, so a struct that is not saved yields its own two lines
// and none about its contents. The recursion through TypeAllowed ends because a C++ struct cannot
// hold itself by value.
bool WorldMetaDataUtils::SerializedStructDataTypeAllowed(const reflect::TypeInfo& type, std::string* report) {
    const std::string name = type.FullName().empty() ? "(unnamed)" : type.Name();
    if (!type.IsStruct()) {
        AddLine(report, name + " should be struct");
        return false;
    }
    if (!Types().records.contains(&type)) {
        AddLine(report, "struct " + name + " not found in executing assembly");
        AddLine(report, "struct " + name + " must be a component, a list element or marked serializable");
        return false;
    }
    // Stops at the first bad field, so later problems in the same record appear only once that one
    // is gone.
    for (const reflect::Field& f : GetFieldsToSerialize(type))
        if (!TypeAllowed(f.Type(), report)) return false;
    return true;
}

}  // namespace KestruneTools::ECSGame
