#pragma once
// Finding the game's own types and their members at run time, over the type registry
// (reflect::Registry::Default(), the one ordered table of registered types; its order is the
// order types are listed in). Only registered types are ever found.
#include "platform/reflect/Registry.h"
#include "platform/reflect/Value.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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

    // Creation; throws reflect::Error when the type cannot be created or is no T.
    template <class T>
    static std::unique_ptr<T> CreateInstance(const Type& type) {
        return reflect::CreateInstance<T>(type);
    }

    // Markers, those of the base types included.
    template <class M>
    static std::vector<const M*> GetAllAttributeInstances(const Type& type) {
        return type.GetAllMarkers<M>();
    }
    template <class M>
    static bool HasAttribute(const reflect::Field& member) {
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
    // The fields of `type` that carry a marker of kind M, in declaration order.
    template <class M>
    static std::vector<const reflect::Field*> GetMembersWithAttribute(const Type& type) {
        std::vector<const reflect::Field*> out;
        for (const auto& f : type.Fields())
            if (f.FindMarker<M>()) out.push_back(&f);
        return out;
    }

    // Instance fields by name on an object of `type` (declared on it or on a registered base).
    static const reflect::Field* GetFieldInfo(const Type& type, std::string_view name) { return type.FindField(name); }
    template <class T>
    static std::optional<T> GetField(const Type& type, void* obj, std::string_view name) {
        void* owner = obj;
        const reflect::Field* f = type.FindField(name, &owner);
        if (!f || &f->Type() != &reflect::TypeOf<T>()) return std::nullopt;
        return f->Ref<T>(owner);
    }
    // False when there is no such field of type T.
    template <class T>
    static bool SetField(const Type& type, void* obj, std::string_view name, T value) {
        void* owner = obj;
        const reflect::Field* f = type.FindField(name, &owner);
        if (!f || &f->Type() != &reflect::TypeOf<T>()) return false;
        f->Ref<T>(owner) = std::move(value);
        return true;
    }
    static reflect::Value GetValue(const reflect::Field& member, const void* obj) { return member.Get(obj); }
    static void SetValue(const reflect::Field& member, void* obj, const reflect::Value& value) { member.Set(obj, value); }
    static const Type* GetFieldPropertyType(const reflect::Field* member) { return member ? &member->Type() : nullptr; }

    // Methods, looked up on the type and then its bases. CallStaticMethod throws
    // "static method {name} not found in {type}" when there is none.
    static std::any CallStaticMethod(const Type& type, std::string_view name, reflect::Args methodParams = {});
    static std::any CallMethod(const Type& type, void* obj, std::string_view name, reflect::Args methodParams = {});
};

}  // namespace KestruneTools
