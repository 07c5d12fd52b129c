/*
 * Answers questions about registered types and reaches their members by name or through a Member
 * handle. Searches for types go to the default registry, while member access starts from the
 * TypeInfo the caller passes. An object travels as a bare void*, so before an instance member is
 * used the pointer is moved to the class that declares it: by OwnerOf for a Member handle, by the
 * Find call itself for a name. Nothing is cached here, so each lookup runs anew.
 */
#include "toolkit/core/Reflection/ReflectionUtils.h"

#include "toolkit/core/Utils/UnicodeCategories.h"
#include "toolkit/core/Utils/Utf8.h"

#include <cstdint>

namespace KestruneTools {

namespace {

using reflect::Access;
using reflect::Member;

// Builds the parameter list for error texts; a null entry is printed as "(none)" instead of being
// dereferenced.
std::string TypeList(const std::vector<const reflect::TypeInfo*>& types) {
    std::string out;
    for (const reflect::TypeInfo* t : types) {
        if (!out.empty()) out += ",";
        out += t ? t->FullName() : std::string("(none)");
    }
    return out;
}

// `obj` (an object of `type`) as an object of the class that declares an instance member.
const void* OwnerOf(const reflect::TypeInfo& type, const Member& member, const void* obj) {
    // Checked before the declaring type is looked at, so a null object gives an error naming the
    // member even when no cast would be needed.
    if (!obj) throw reflect::Error("member " + member.Name() + " of " + type.FullName() + " needs an object");
    const reflect::TypeInfo* declaring = member.DeclaringType();
    // Without a declaring type, or when it is `type` itself, the address is already right.
    // Otherwise the cast matters, because a base subobject, such as a second base class, may lie
    // at another address than the whole object.
    if (!declaring || declaring == &type) return obj;
    const void* owner = type.CastTo(const_cast<void*>(obj), *declaring);
    if (!owner) throw reflect::Error(type.FullName() + " does not derive from " + declaring->FullName());
    return owner;
}

}  // namespace

const std::vector<const reflect::TypeInfo*>& ReflectionUtils::GetAllScriptAssemblyTypes() {
    return reflect::Registry::Default().Types();
}

std::vector<const reflect::TypeInfo*> ReflectionUtils::GetAllDerivedTypes(const Type& baseClass) {
    return reflect::Registry::Default().GetAllDerivedTypes(baseClass);
}

// The whole list is built before the first call. An empty `action` throws std::bad_function_call
// as soon as there is one derived type.
void ReflectionUtils::ForEachDerivedType(const Type& t, const std::function<void(const Type&)>& action) {
    for (const Type* d : GetAllDerivedTypes(t)) action(*d);
}

bool ReflectionUtils::DoesClassExistInScriptAssembly(std::string_view classNameWithNamespace) {
    return reflect::Registry::Default().DoesClassExist(classNameWithNamespace);
}

const reflect::TypeInfo* ReflectionUtils::GetTypeByName(std::string_view typeName, bool fullName) {
    return reflect::Registry::Default().FindByName(typeName, fullName);
}

// The digit test also needs i > 0, so "a1" passes and "1a" fails at its first unit.
bool ReflectionUtils::CanBeIdentifier(std::string_view str) {
    const std::u16string units = Utf8::ToUtf16(str);
    if (units.empty()) return false;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t c = units[i];
        const bool ok = c == u'_' || UnicodeCategories::IsLetter(c) || (i > 0 && UnicodeCategories::IsDigit(c));
        if (!ok) return false;
    }
    return true;
}

// Four passes give the order: instance fields, static fields, instance properties, static
// properties. Only the instance passes climb to the base classes. Each Member is built with the
// class it was found on, which for an inherited one is not `type`. Names are not compared, so a
// base member hidden by a derived one is listed too.
std::vector<reflect::Member> ReflectionUtils::PublicFieldsAndProperties(const Type& type) {
    std::vector<Member> out;
    for (const Type* t = &type; t; t = t->BaseType())
        for (const auto& f : t->Fields())
            if (f.Visibility() == Access::Public) out.emplace_back(f, t);
    for (const auto& f : type.StaticFields())
        if (f.Visibility() == Access::Public) out.emplace_back(f, &type);
    for (const Type* t = &type; t; t = t->BaseType())
        for (const auto& p : t->Properties())
            if (!p.IsStatic() && p.IsPublic()) out.emplace_back(p, t);
    for (const auto& p : type.Properties())
        if (p.IsStatic() && p.IsPublic()) out.emplace_back(p, &type);
    return out;
}

// FindProperty moves `owner` to the declaring class, so Get has to receive `owner` and not `obj`.
// A write-only property gives the same empty value as a missing one.
reflect::Value ReflectionUtils::GetProperty(const Type& type, const void* obj, std::string_view name) {
    void* owner = const_cast<void*>(obj);
    const reflect::Property* p = type.FindProperty(name, &owner, false);
    if (!p || !p->CanRead()) return {};
    return p->Get(owner);
}

// Types are compared by address, which relies on one TypeInfo object per type. The walk starts at
// `type` and goes upwards, so the most derived match wins.
const reflect::Property* ReflectionUtils::GetIndexerInfo(const Type& type, const Type& itemType) {
    const Type* index = &reflect::TypeOf<std::int32_t>();
    for (const Type* t = &type; t; t = t->BaseType())
        for (const auto& p : t->Properties())
            if (!p.IsStatic() && p.IsPublic() && p.Name() == reflect::Property::kIndexerName && &p.Type() == &itemType &&
                p.IndexTypes().size() == 1 && p.IndexTypes()[0] == index)
                return &p;
    return nullptr;
}

// A static field takes precedence over a static property of the same name.
reflect::Value ReflectionUtils::GetStaticField(const Type& type, std::string_view name, bool failIfNoField) {
    if (const reflect::StaticField* f = type.FindStaticField(name)) return f->Get();
    if (const reflect::Property* p = type.FindStaticProperty(name)) return p->Get(nullptr);
    if (failIfNoField)
        throw reflect::Error(type.Name() + " has no static field or property with name " + std::string(name));
    return {};
}

// Static members bypass OwnerOf, so `obj` may be null for them; for an instance field or property
// a null throws there. The method case leaves the switch to reach the throw below it.
reflect::Value ReflectionUtils::GetValue(const Type& type, const reflect::Member& member, const void* obj) {
    switch (member.kind()) {
        case Member::Kind::Field: return member.AsField()->Get(OwnerOf(type, member, obj));
        case Member::Kind::StaticField: return member.AsStaticField()->Get();
        case Member::Kind::Property: {
            const reflect::Property& p = *member.AsProperty();
            return p.Get(p.IsStatic() ? nullptr : OwnerOf(type, member, obj));
        }
        case Member::Kind::Method: break;
    }
    throw reflect::Error(member.Name() + " is a method, not a field or a property");
}

// Routes like GetValue. OwnerOf takes and returns const pointers, so the const_cast only restores
// the mutability `obj` came in with.
void ReflectionUtils::SetValue(const Type& type, const reflect::Member& member, void* obj, const reflect::Value& value) {
    switch (member.kind()) {
        case Member::Kind::Field:
            member.AsField()->Set(const_cast<void*>(OwnerOf(type, member, obj)), value);
            return;
        case Member::Kind::StaticField: member.AsStaticField()->Set(value); return;
        case Member::Kind::Property: {
            const reflect::Property& p = *member.AsProperty();
            p.Set(p.IsStatic() ? nullptr : const_cast<void*>(OwnerOf(type, member, obj)), value);
            return;
        }
        case Member::Kind::Method: break;
    }
    throw reflect::Error(member.Name() + " is a method, not a field or a property");
}

std::any ReflectionUtils::CallStaticMethod(const Type& type, std::string_view name, reflect::Args methodParams) {
    return type.CallStaticMethod(name, methodParams);
}

std::any ReflectionUtils::CallMethod(const Type& type, void* obj, std::string_view name, reflect::Args methodParams) {
    return type.CallMethod(obj, name, methodParams);
}

// Nothing is instantiated here: the search picks a registered instantiation whose name, generic
// argument and parameter types all match. The lists are compared by address and in order, so {A,
// B} does not find (B, A). `types` serves only the search and the error text; `methodParams` goes
// to Invoke.
std::any ReflectionUtils::CallStaticGenericMethod(const Type& type, std::string_view name, const Type& genericParam,
                                                  const std::vector<const Type*>& types, reflect::Args methodParams) {
    const reflect::Method* m = type.FindMethodIf(
        [&](const reflect::Method& c) {
            return c.Name() == name && c.GenericArgument() == &genericParam && c.ParamTypes() == types;
        },
        true);
    if (!m)
        throw reflect::Error("static generic method " + std::string(name) + "<" + genericParam.FullName() + ">(" +
                             TypeList(types) + ") not found in " + type.Name());
    return m->Invoke(nullptr, methodParams);
}

// Splits the pairs into two parallel lists, the types to choose the overload and the values to
// call it with. The match allows no conversions: a different count, order or type of parameters
// finds nothing.
std::any ReflectionUtils::CallMethodExplicitParamTypes(const Type& type, void* obj, std::string_view name,
                                                       std::vector<TypedArg> methodParams) {
    std::vector<const Type*> types;
    reflect::Args values;
    for (auto& [t, v] : methodParams) {
        types.push_back(t);
        values.push_back(std::move(v));
    }
    const auto match = [&](const reflect::Method& c) {
        return !c.IsGenericInstance() && c.Visibility() == Access::Public && c.Name() == name && c.ParamTypes() == types;
    };
    void* self = obj;
    if (const reflect::Method* m = type.FindMethodIf(match, false, &self)) {
        // Tested only once an instance method has matched, so a static method can still be called
        // with a null `obj`.
        if (!obj) throw reflect::Error("method " + std::string(name) + " of " + type.Name() + " needs an object");
        return m->Invoke(self, values);
    }
    // Static methods are searched second, so an instance method with the same signature is
    // preferred.
    if (const reflect::Method* m = type.FindMethodIf(match, true)) return m->Invoke(nullptr, values);
    throw reflect::Error("public method " + std::string(name) + "(" + TypeList(types) + ") not found in " + type.Name());
}

}  // namespace KestruneTools
