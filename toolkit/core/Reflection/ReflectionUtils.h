#pragma once
// Finding the game's own types and their members at run time, over the type registry
// (reflect::Registry::Default(), the one ordered table of registered types; its order is the
// order types are listed in). Only registered types and the members their registration lists
// (fields, static fields, properties, methods, constructors) are ever found. An object is
// passed as a void* together with its type; lookups move it to the class that declares the
// member. Lookups by name answer none when nothing matches, except where an error is stated.
#include "platform/reflect/Member.h"
#include "platform/reflect/Registry.h"
#include "platform/reflect/Value.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace KestruneTools {

class ReflectionUtils {
public:
    using Type = reflect::TypeInfo;

    // Discovery, in registration order.
    static const std::vector<const Type*>& GetAllScriptAssemblyTypes();
    // Every type `baseClass` is assignable from (generic definitions matching their instances),
    // except `baseClass` itself; abstract ones included.
    static std::vector<const Type*> GetAllDerivedTypes(const Type& baseClass);
    template <class T>
    static std::vector<const Type*> GetAllDerivedTypes() {
        return GetAllDerivedTypes(reflect::TypeOf<T>());
    }
    static void ForEachDerivedType(const Type& t, const std::function<void(const Type&)>& action);
    template <class T>
    static void ForEachDerivedType(const std::function<void(const Type&)>& action) {
        ForEachDerivedType(reflect::TypeOf<T>(), action);
    }
    static bool DoesClassExistInScriptAssembly(std::string_view classNameWithNamespace);
    static bool DoesClassExist(std::string_view classNameWithNamespace) {
        return DoesClassExistInScriptAssembly(classNameWithNamespace);
    }
    // By full name or simple name; the last match when several; null when none.
    static const Type* GetTypeByName(std::string_view typeName, bool fullName = true);
    static std::string GetName(const Type& type, bool fullName) { return fullName ? type.FullName() : type.Name(); }

    // Type tests.
    static bool IsAssignableFromAllowingGenerics(const Type& baseCanBeGenericType, const Type& givenType) {
        return baseCanBeGenericType.IsAssignableFromAllowingGenerics(givenType);
    }
    static bool CanCreateInstance(const Type& type) { return type.CanCreateInstance(); }
    static bool IsPrimitiveOrDecimal(const Type& t) { return t.IsPrimitiveOrDecimal(); }
    static bool IsStruct(const Type& t) { return t.IsStruct(); }
    // Not empty; a letter or "_" first, then letters, digits or "_" (letters and digits of any
    // script).
    static bool CanBeIdentifier(std::string_view str);
    static std::string FullNameInCode(const Type& type) { return type.FullNameInCode(); }
    // Exactly a value name (case-sensitive).
    template <class E>
    static bool TryParseEnum(std::string_view value, E& parsedValue) {
        std::int64_t v = 0;
        if (!reflect::TypeOf<E>().TryParseEnum(value, v)) return false;
        parsedValue = static_cast<E>(v);
        return true;
    }

    // Creation: the default instance for an empty argument list, else the first registered
    // constructor whose parameters take `args`. Throws reflect::Error when the type cannot be
    // created, no constructor takes the arguments, or (typed form) the instance is no T.
    static reflect::Instance CreateInstance(const Type& type, reflect::Args args) {
        return reflect::CreateInstance(type, std::move(args));
    }
    template <class T>
    static std::unique_ptr<T> CreateInstance(const Type& type, reflect::Args args = {}) {
        return reflect::CreateInstance<T>(type, std::move(args));
    }

    // Markers, those of the base types included.
    template <class M>
    static std::vector<const M*> GetAllAttributeInstances(const Type& type) {
        return type.GetAllMarkers<M>();
    }
    template <class M>
    static bool HasAttribute(const reflect::Member& member) {
        return member.FindMarker<M>() != nullptr;
    }
    // The one marker of kind M, or none; throws reflect::Error when there are several.
    template <class M>
    static bool TryGetAttribute(const Type& type, const M*& attribute) {
        auto all = type.GetAllMarkers<M>();
        if (all.size() > 1) throw reflect::Error(type.FullName() + " carries several markers of one kind");
        attribute = all.empty() ? nullptr : all.front();
        return attribute != nullptr;
    }
    // The public fields of `type` that carry a marker of kind M (instance fields of the type,
    // then of each base class, in declaration order; then the type's own static fields), then
    // its public properties that carry one (in the same order).
    template <class M>
    static std::vector<reflect::Member> GetMembersWithAttribute(const Type& type) {
        std::vector<reflect::Member> out;
        for (const reflect::Member& m : PublicFieldsAndProperties(type))
            if (m.FindMarker<M>()) out.push_back(m);
        return out;
    }
    // Every public field, then every public property, in the order GetMembersWithAttribute
    // answers them.
    static std::vector<reflect::Member> PublicFieldsAndProperties(const Type& type);

    // Instance members by name on an object `obj` of `type`: public or not, declared on the
    // type or on a registered base class; private members of base classes are not found.
    static const reflect::Field* GetFieldInfo(const Type& type, std::string_view name) {
        return type.FindField(name, nullptr, false);
    }
    template <class T>
    static std::optional<T> GetField(const Type& type, void* obj, std::string_view name) {
        void* owner = obj;
        const reflect::Field* f = type.FindField(name, &owner, false);
        if (!f || &f->Type() != &reflect::TypeOf<T>()) return std::nullopt;
        return f->Ref<T>(owner);
    }
    // False when there is no such field of type T.
    template <class T>
    static bool SetField(const Type& type, void* obj, std::string_view name, T value) {
        void* owner = obj;
        const reflect::Field* f = type.FindField(name, &owner, false);
        if (!f || &f->Type() != &reflect::TypeOf<T>()) return false;
        f->Ref<T>(owner) = std::move(value);
        return true;
    }
    static const reflect::Property* GetPropertyInfo(const Type& type, std::string_view name) {
        return type.FindProperty(name, nullptr, false);
    }
    // The property's value; none when there is no such readable property.
    static reflect::Value GetProperty(const Type& type, const void* obj, std::string_view name);
    // None when there is no such readable property of type T.
    template <class T>
    static std::optional<T> GetProperty(const Type& type, const void* obj, std::string_view name) {
        reflect::Value v = GetProperty(type, obj, name);
        if (const T* typed = v.TryAs<T>()) return *typed;
        return std::nullopt;
    }
    // False when there is no such writable property of type T.
    template <class T>
    static bool SetProperty(const Type& type, void* obj, std::string_view name, T value) {
        void* owner = obj;
        const reflect::Property* p = type.FindProperty(name, &owner, false);
        if (!p || !p->CanWrite() || &p->Type() != &reflect::TypeOf<T>()) return false;
        p->Set(owner, reflect::Value::From<T>(std::move(value)));
        return true;
    }
    // The public indexer "Item" of the type (or of a base class) whose value is of `itemType`
    // and whose one index is an int; null when there is none.
    static const reflect::Property* GetIndexerInfo(const Type& type, const Type& itemType);

    // Static members by name, on the type and then on each base class in turn, public or not.
    static const reflect::StaticField* GetStaticFieldInfo(const Type& type, std::string_view name) {
        return type.FindStaticField(name);
    }
    static const reflect::Property* GetStaticPropertyInfo(const Type& type, std::string_view name) {
        return type.FindStaticProperty(name);
    }
    // The value of the static field, else of the static property, of that name. When there is
    // neither: with `failIfNoField` the error "<type> has no static field or property with
    // name <name>" (reflect::Error), without it none.
    static reflect::Value GetStaticField(const Type& type, std::string_view name, bool failIfNoField = true);
    // As above with `failIfNoField`; throws reflect::Error when the value is not a T.
    template <class T>
    static T GetStaticField(const Type& type, std::string_view name) {
        return GetStaticField(type, name, true).As<T>();
    }
    // Throws reflect::Error when there is no static field of that name or it is not a T.
    template <class T>
    static void SetStaticField(const Type& type, std::string_view name, T value) {
        const reflect::StaticField* f = type.FindStaticField(name);
        if (!f) throw reflect::Error(type.Name() + " has no static field with name " + std::string(name));
        f->Set(reflect::Value::From<T>(std::move(value)));
    }

    // A field's value on an object of the class that declares it.
    static reflect::Value GetValue(const reflect::Field& member, const void* obj) { return member.Get(obj); }
    static void SetValue(const reflect::Field& member, void* obj, const reflect::Value& value) { member.Set(obj, value); }
    // A field's or property's value on `obj`, an object of `type` (moved to the class that
    // declares the member; ignored for static members). A method is a caller error
    // (reflect::Error), as is a write to a property without a setter.
    static reflect::Value GetValue(const Type& type, const reflect::Member& member, const void* obj);
    static void SetValue(const Type& type, const reflect::Member& member, void* obj, const reflect::Value& value);
    // The declared type of a field or property; null for a method and for no member.
    static const Type* GetFieldPropertyType(const reflect::Field* member) { return member ? &member->Type() : nullptr; }
    static const Type* GetFieldPropertyType(const reflect::Member* member) {
        return member ? member->ValueType() : nullptr;
    }

    // Methods, looked up on the type and then its bases. CallStaticMethod throws
    // "static method {name} not found in {type}" when there is none.
    static std::any CallStaticMethod(const Type& type, std::string_view name, reflect::Args methodParams = {});
    static std::any CallMethod(const Type& type, void* obj, std::string_view name, reflect::Args methodParams = {});
    // The static generic method of that name and parameter types, instantiated for
    // `genericParam` (registered with TypeBuilder::StaticGenericMethod), invoked. Throws
    // reflect::Error when no such instantiation is registered.
    static std::any CallStaticGenericMethod(const Type& type, std::string_view name, const Type& genericParam,
                                            const std::vector<const Type*>& types, reflect::Args methodParams = {});
    // The public method of that name whose parameter types are exactly the given types,
    // invoked on `obj` (an object of `type`; no target for a static method) with the values.
    // Throws reflect::Error when there is no such method.
    using TypedArg = std::pair<const Type*, std::any>;
    static std::any CallMethodExplicitParamTypes(const Type& type, void* obj, std::string_view name,
                                                 std::vector<TypedArg> methodParams);
};

}  // namespace KestruneTools
