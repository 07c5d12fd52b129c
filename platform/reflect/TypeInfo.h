#pragma once
// The description of one C++ type known to the registry. Every C++ type T has exactly one
// TypeInfo (reflect::TypeOf<T>()), created on first use with what the compiler knows (kind,
// construction, copy, fields and enum values described with Boost.Describe); registration
// (reflect::Registry) adds the full name, bases, interfaces, markers, methods, properties,
// static fields and constructors.
#include "platform/reflect/Constructor.h"
#include "platform/reflect/Field.h"
#include "platform/reflect/Method.h"
#include "platform/reflect/Property.h"
#include "platform/reflect/StaticField.h"

#include <any>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reflect {

class Registry;
template <class T>
class TypeBuilder;

enum class TypeKind {
    Primitive,  // numbers, bool, char16_t, Decimal
    String,     // std::string
    Enum,
    Struct,     // plain value record
    Class,      // object type (systems, controllers, migration steps...)
    Interface,  // marker or abstract interface
    List,       // std::vector<T>
    Pointer,    // T*
};

// The primitive kinds a save may hold, in their fixed order; None for every other type.
enum class SavedPrimitive { None, Boolean, Byte, Char, Decimal, Double, Single, Int32, Int64 };

struct EnumValue {
    std::string name;
    std::int64_t value;
};

struct TypeOps {
    void* (*create)() = nullptr;  // a new default instance (value-initialised)
    void* (*clone)(const void*) = nullptr;
    void (*destroy)(void*) = nullptr;
    void (*assign)(void* dst, const void* src) = nullptr;
    std::int64_t (*enumGet)(const void*) = nullptr;
    void (*enumSet)(void*, std::int64_t) = nullptr;
    std::size_t (*listSize)(const void*) = nullptr;
    void* (*listAt)(void*, std::size_t) = nullptr;
    void (*listAppend)(void*, const void* element) = nullptr;
    void (*listClear)(void*) = nullptr;
    void (*listRemoveAt)(void*, std::size_t) = nullptr;
    const TypeInfo& (*listOf)() = nullptr;  // std::vector of this type
    void* (*pointerGet)(const void*) = nullptr;
    void (*pointerSet)(void* slot, void* target) = nullptr;
};

class TypeInfo {
public:
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    // "Namespace.Name", a nested type "Namespace.Outer+Name"; empty while unregistered.
    std::string FullName() const;
    // The name without namespace and enclosing types.
    std::string Name() const;
    // The namespace of the outermost enclosing type ("" for none).
    std::string Namespace() const;
    // The full name with every "+" replaced by ".".
    std::string FullNameInCode() const;
    bool IsRegistered() const { return registered_; }

    TypeKind Kind() const { return kind_; }
    SavedPrimitive Primitive() const { return primitive_; }
    bool IsPrimitive() const { return kind_ == TypeKind::Primitive; }
    bool IsPrimitiveOrDecimal() const { return IsPrimitive(); }
    bool IsEnum() const { return kind_ == TypeKind::Enum; }
    bool IsStruct() const { return kind_ == TypeKind::Struct; }
    bool IsValueType() const;
    bool IsClass() const { return kind_ == TypeKind::Class; }
    bool IsInterface() const { return kind_ == TypeKind::Interface; }
    bool IsList() const { return kind_ == TypeKind::List; }
    bool IsAbstract() const { return abstract_; }
    bool IsGenericDefinition() const { return genericDefinition_; }
    bool IsSerializable() const { return serializable_; }
    bool CanCreateInstance() const;
    std::size_t Size() const { return size_; }

    // The element type of a list, the pointee of a pointer; null otherwise.
    const TypeInfo* ElementType() const { return element_; }
    // The generic definition this type instantiates (registered explicitly), or null.
    const TypeInfo* GenericDefinition() const { return genericOf_; }

    // Base class first, then interfaces, in registration order.
    struct BaseLink {
        const TypeInfo* type;
        void* (*upcast)(void*);  // null when the C++ type does not derive from it (marker interface)
        bool isInterface;
    };
    const std::vector<BaseLink>& Bases() const { return bases_; }
    const TypeInfo* BaseType() const;  // the base class, or null

    // `given` is this type, derives from it or implements it.
    bool IsAssignableFrom(const TypeInfo& given) const;
    // As above; when this type is a generic definition, instances of it (and their
    // subclasses) match as well.
    bool IsAssignableFromAllowingGenerics(const TypeInfo& given) const;

    // Converts a pointer to an object of this type into a pointer to its base `target`;
    // null when there is no C++ derivation path.
    void* CastTo(void* object, const TypeInfo& target) const;

    // Instance fields declared on this type, in declaration order.
    const std::vector<Field>& Fields() const { return fields_; }
    // The field of that name on this type, else on its base classes (nearest first). When
    // `object` is given it is moved from this type to the class that declares the field.
    // Without `privateOfBases` the private fields of base classes are passed over.
    const Field* FindField(std::string_view name, void** object = nullptr, bool privateOfBases = true) const;

    // Static fields registered on this type, in registration order; the first of that name on
    // this type, else on its base classes (nearest first), or null.
    const std::vector<StaticField>& StaticFields() const { return staticFields_; }
    const StaticField* FindStaticField(std::string_view name) const;

    // Properties (instance and static) registered on this type, in registration order.
    const std::vector<Property>& Properties() const { return properties_; }
    // The instance property of that name, looked up as FindField looks up fields.
    const Property* FindProperty(std::string_view name, void** object = nullptr, bool privateOfBases = true) const;
    // The static property of that name on this type, else on its base classes.
    const Property* FindStaticProperty(std::string_view name) const;

    // Enum values in ascending numeric order.
    const std::vector<EnumValue>& EnumValues() const { return enumValues_; }
    std::vector<std::string> EnumNames() const;
    // The name of a value, null when it has none.
    const std::string* EnumName(std::int64_t value) const;
    // Exact, case-sensitive value name.
    bool TryParseEnum(std::string_view name, std::int64_t& value) const;
    // A value name, or a decimal integer (optionally signed); surrounding spaces are ignored.
    bool TryParseEnumOrNumber(std::string_view text, std::int64_t& value) const;

    // Markers on this type only, and with those of every base.
    const std::vector<std::any>& OwnMarkers() const { return markers_; }
    template <class M>
    std::vector<const M*> GetAllMarkers() const {
        std::vector<const M*> out;
        CollectMarkers<M>(out);
        return out;
    }
    template <class M>
    bool HasMarker() const {
        return !GetAllMarkers<M>().empty();
    }

    // Methods registered on this type, in registration order.
    const std::vector<Method>& Methods() const { return methods_; }
    // Methods: looked up on this type, then on its bases (nearest first). Instantiations of
    // generic methods are only found by FindMethodIf.
    const Method* FindMethod(std::string_view name, bool isStatic) const;
    // The first static (or instance) method, on this type and then on its bases, that `match`
    // accepts. For an instance method `object` (when given) is moved to the declaring class.
    const Method* FindMethodIf(const std::function<bool(const Method&)>& match, bool isStatic,
                               void** object = nullptr) const;
    // Calls the instance method `name` on `object` (an object of this type); throws
    // reflect::Error when no such method exists.
    std::any CallMethod(void* object, std::string_view name, Args& args) const;
    // Throws "static method {name} not found in {Name}" when none exists.
    std::any CallStaticMethod(std::string_view name, Args& args) const;

    const TypeOps& Ops() const { return ops_; }

    // A new default instance owned by the caller (destroy with Destroy); throws when the type
    // cannot be created.
    void* CreateRaw() const;
    // A new instance built by the first registered constructor that accepts `args`; an empty
    // list without such a constructor gives the default instance. Throws reflect::Error when
    // the type cannot be created or no constructor fits.
    void* CreateRaw(Args& args) const;
    const std::vector<Constructor>& Constructors() const { return constructors_; }
    void Destroy(void* object) const;

private:
    template <class T>
    friend struct TypeInfoFactory;
    template <class T>
    friend class TypeBuilder;
    friend class Registry;

    TypeInfo() = default;

    template <class M>
    void CollectMarkers(std::vector<const M*>& out) const {
        for (const auto& m : markers_)
            if (const M* p = std::any_cast<M>(&m)) out.push_back(p);
        for (const auto& b : bases_) b.type->CollectMarkers<M>(out);
    }
    const Method* FindMethodWithPath(const std::function<bool(const Method&)>& match, bool isStatic,
                                     void*& object) const;

    std::string fullName_;
    bool registered_ = false;
    bool filled_ = false;
    TypeKind kind_ = TypeKind::Class;
    SavedPrimitive primitive_ = SavedPrimitive::None;
    bool abstract_ = false;
    bool genericDefinition_ = false;
    bool serializable_ = false;
    std::size_t size_ = 0;
    const TypeInfo* element_ = nullptr;
    const TypeInfo* genericOf_ = nullptr;
    std::vector<BaseLink> bases_;
    std::vector<Field> fields_;
    std::vector<EnumValue> enumValues_;
    std::int64_t enumMin_ = 0;
    std::int64_t enumMax_ = 0;
    std::vector<std::any> markers_;
    std::vector<Method> methods_;
    std::vector<StaticField> staticFields_;
    std::vector<Property> properties_;
    std::vector<Constructor> constructors_;
    TypeOps ops_;
};

}  // namespace reflect
