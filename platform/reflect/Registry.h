#pragma once
// The ordered table of the system's own types. Types enter it only by explicit calls, made in
// one RegisterAll function per module that the application calls in a fixed order, so the
// table's order (the order derived classes are listed in) never depends on static
// initialisation. Registry::Default() is the table the game uses; tests may build their own.
//
//   struct TipsCount { std::int32_t count; };
//   BOOST_DESCRIBE_STRUCT(TipsCount, (), (count))
//   ...
//   void RegisterAll(reflect::Registry& reg) {
//       reg.Struct<TipsCount>("TipsCount").Implements<ecs::IComponentData>();
//       reg.Enum<Level::State>("KestruneTools.ECSGame.Level+State");
//       reg.Class<PlayerMoneyController>("KestruneTools.ECSGame.Player.Money.PlayerMoneyController")
//           .Base<Controller>()
//           .Marker(ecs::UpdateAfter::Of<PlayerController>());
//       reg.Class<Shop>("Game.Shop")
//           .Constructor<std::string, int>()                  // creation from arguments
//           .StaticField("opened", &Shop::opened)             // static members by name
//           .Property("level", &Shop::level, &Shop::SetLevel) // accessor pairs
//           .PropertyMarker("level", Editable{});
//   }
//
// A type's description (fields, enum values, bases, markers, methods) belongs to the C++ type
// and is shared by every registry that lists it; the first registration fills it in.
#include "platform/reflect/Error.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/reflect/TypeOf.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace reflect {

class Registry {
public:
    Registry() = default;
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    static Registry& Default();

    // A plain value record (components, list elements, serializable structures).
    template <class T>
    TypeBuilder<T> Struct(std::string fullName) {
        static_assert(std::is_class_v<T>);
        return Add<T>(std::move(fullName), TypeKind::Struct);
    }
    // An object type (systems, controllers, migration steps, configs).
    template <class T>
    TypeBuilder<T> Class(std::string fullName) {
        static_assert(std::is_class_v<T>);
        return Add<T>(std::move(fullName), TypeKind::Class);
    }
    template <class T>
    TypeBuilder<T> Interface(std::string fullName) {
        static_assert(std::is_class_v<T>);
        return Add<T>(std::move(fullName), TypeKind::Interface);
    }
    // An enum described with BOOST_DESCRIBE_ENUM (nested enums: "Outer.Full.Name+Enum").
    template <class E>
    TypeBuilder<E> Enum(std::string fullName) {
        static_assert(std::is_enum_v<E>);
        return Add<E>(std::move(fullName), TypeKind::Enum);
    }
    // A tag class standing for an open generic definition (a class template); its instances
    // name it with InstanceOf<G>().
    template <class G>
    TypeBuilder<G> GenericDefinition(std::string fullName) {
        TypeBuilder<G> b = Add<G>(std::move(fullName), TypeKind::Class);
        MarkGenericDefinition(TypeInfoFactory<G>::Get());
        return b;
    }

    // Every registered type in registration order.
    const std::vector<const TypeInfo*>& Types() const { return types_; }
    bool Contains(const TypeInfo& type) const;
    // The registered type of that full name, null when none (or for an empty name).
    const TypeInfo* Find(std::string_view fullName) const;
    // By full name or by simple name; when several match, the last one met.
    const TypeInfo* FindByName(std::string_view name, bool fullName) const;
    bool DoesClassExist(std::string_view fullName) const { return !fullName.empty() && Find(fullName); }

    // Every registered type, in registration order, that `base` is assignable from (generic
    // definitions matching their instances), except `base` itself. Abstract types stay in.
    std::vector<const TypeInfo*> GetAllDerivedTypes(const TypeInfo& base) const;
    template <class T>
    std::vector<const TypeInfo*> GetAllDerivedTypes() const {
        return GetAllDerivedTypes(TypeOf<T>());
    }

private:
    template <class T>
    TypeBuilder<T> Add(std::string fullName, TypeKind kind) {
        TypeInfo& t = TypeInfoFactory<T>::Get();
        bool frozen = AddType(t, std::move(fullName), kind);
        return TypeBuilder<T>(t, frozen);
    }
    bool AddType(TypeInfo& type, std::string fullName, TypeKind kind);
    static void MarkGenericDefinition(TypeInfo& type);

    std::vector<const TypeInfo*> types_;
    std::unordered_map<std::string, const TypeInfo*> byFullName_;
};

// The eight primitive kinds a save may hold, in their fixed order (Boolean, Byte, Char,
// Decimal, Double, Single, Int32, Int64).
const std::vector<const TypeInfo*>& SavedPrimitiveTypes();
// One of the eight by full name ("System.Int32"), null for any other name.
const TypeInfo* FindSavedPrimitive(std::string_view fullName);

// An instance of a type chosen at run time, owned by whoever holds it and destroyed through
// its TypeInfo.
struct InstanceDeleter {
    const TypeInfo* type = nullptr;
    void operator()(void* object) const {
        if (type) type->Destroy(object);
    }
};
using Instance = std::unique_ptr<void, InstanceDeleter>;

// A new instance of `type` built from `args` (TypeInfo::CreateRaw). Throws reflect::Error
// when the type cannot be created or no registered constructor takes the arguments.
inline Instance CreateInstance(const TypeInfo& type, Args args) {
    void* raw = type.CreateRaw(args);
    return Instance(raw, InstanceDeleter{&type});
}

// A new instance of `type` seen as a T (T is `type` itself or one of its C++ bases with a
// virtual destructor), the default one or one built from `args` by a registered
// constructor. Throws reflect::Error when the type cannot be created, no constructor takes
// the arguments, or the instance is no T.
template <class T>
std::unique_ptr<T> CreateInstance(const TypeInfo& type, Args args = {}) {
    const TypeInfo& target = TypeOf<T>();
    if constexpr (!std::has_virtual_destructor_v<T>) {
        if (&type != &target)
            throw Error("cannot create " + type.FullName() + " as " + target.FullName() +
                        ": no virtual destructor");
    }
    void* raw = type.CreateRaw(args);
    void* cast = type.CastTo(raw, target);
    if (!cast) {
        type.Destroy(raw);
        throw Error(type.FullName() + " is not a " + target.FullName());
    }
    return std::unique_ptr<T>(static_cast<T*>(cast));
}

}  // namespace reflect
