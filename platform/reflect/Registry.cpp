/*
 * Keeps registered types in two views that must agree: a vector in registration order and a map
 * from full name to type. AddType fills both, after writing the name and kind into the type's
 * shared description the first time. Exact full-name lookups use the map, while searches by simple
 * name or by base walk the vector.
 */
#include "platform/reflect/Registry.h"

#include "platform/reflect/Decimal.h"

namespace reflect {

Registry& Registry::Default() {
    static Registry registry;
    return registry;
}

// Returns whether the type was already described, which tells the builder to change nothing. A
// type new to the program gives false; adding it later to a second registry gives true, yet still
// lists it there.
bool Registry::AddType(TypeInfo& type, std::string fullName, TypeKind kind) {
    if (fullName.empty()) throw Error("a registered type needs a full name");
    bool frozen = type.registered_;
    if (frozen) {
        if (type.fullName_ != fullName)
            throw Error("type " + type.fullName_ + " registered again as " + fullName);
    } else {
        if (type.kind_ == TypeKind::Primitive || type.kind_ == TypeKind::String || type.kind_ == TypeKind::List ||
            type.kind_ == TypeKind::Pointer)
            throw Error("built-in type cannot be registered as " + fullName);
        type.fullName_ = std::move(fullName);
        type.kind_ = kind;
        if (kind == TypeKind::Interface) type.abstract_ = true;
        type.registered_ = true;
    }
    // A repeat in the same registry stops here, so the type keeps its first position and is not
    // listed twice.
    if (Contains(type)) return true;
    auto [it, inserted] = byFullName_.emplace(type.fullName_, &type);
    if (!inserted) throw Error("two types share the full name " + type.fullName_);
    types_.push_back(&type);
    return frozen;
}

void Registry::MarkGenericDefinition(TypeInfo& type) {
    type.genericDefinition_ = true;
}

// The pointer is compared too, because a different type may hold the same name; AddType then goes
// on to report the clash.
bool Registry::Contains(const TypeInfo& type) const {
    auto it = byFullName_.find(type.FullName());
    return it != byFullName_.end() && it->second == &type;
}

const TypeInfo* Registry::Find(std::string_view fullName) const {
    if (fullName.empty()) return nullptr;
    auto it = byFullName_.find(std::string(fullName));
    return it == byFullName_.end() ? nullptr : it->second;
}

const TypeInfo* Registry::FindByName(std::string_view name, bool fullName) const {
    if (fullName) return Find(name);
    const TypeInfo* found = nullptr;
    for (const TypeInfo* t : types_)
        if (t->Name() == name) found = t;
    return found;
}

std::vector<const TypeInfo*> Registry::GetAllDerivedTypes(const TypeInfo& base) const {
    std::vector<const TypeInfo*> out;
    for (const TypeInfo* t : types_)
        if (t != &base && base.IsAssignableFromAllowingGenerics(*t)) out.push_back(t);
    return out;
}

const std::vector<const TypeInfo*>& SavedPrimitiveTypes() {
    static const std::vector<const TypeInfo*> types = {
        &TypeOf<bool>(),   &TypeOf<std::uint8_t>(), &TypeOf<char16_t>(),     &TypeOf<Decimal>(),
        &TypeOf<double>(), &TypeOf<float>(),        &TypeOf<std::int32_t>(), &TypeOf<std::int64_t>(),
    };
    return types;
}

const TypeInfo* FindSavedPrimitive(std::string_view fullName) {
    for (const TypeInfo* t : SavedPrimitiveTypes())
        if (t->FullName() == fullName) return t;
    return nullptr;
}

}  // namespace reflect
