/*
 * Turns a C++ type into a filled TypeInfo at compile time and run time together: traits choose one
 * branch per type, and captureless lambdas stored as function pointers let later code handle
 * objects through void*. TypeOf strips const and volatile and asks the factory, which creates the
 * object, marks it and then fills it. Filling takes the address of the TypeInfo of elements,
 * pointees and fields, which in turn fills those, so one call can describe a whole graph of types.
 * Operations a type does not support stay null, and callers have to check for that.
 */
#pragma once
// reflect::TypeOf<T>(): the one TypeInfo of a C++ type, built on first use from what the
// compiler knows. Structs and classes described with BOOST_DESCRIBE_STRUCT /
// BOOST_DESCRIBE_CLASS get their own instance fields (public, protected and private) in
// declaration order; enums described with BOOST_DESCRIBE_ENUM get their value names sorted by
// value. The eight saved primitive kinds and std::string carry fixed full names.
// BOOST_DESCRIBE_CLASS lists its members by access group (public, then protected, then
// private), so a record whose field order matters keeps its fields in one access group.
#include "platform/reflect/Decimal.h"
#include "platform/reflect/TypeInfo.h"

#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace reflect {

// Declared ahead because the factory below calls it while describing element and field types.
template <class T>
const TypeInfo& TypeOf();

namespace detail {
// Only std::vector matches, with whatever allocator; `Element` exists just in that specialisation.
template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {
    using Element = E;
};

template <class T>
struct PrimitiveName {
    // A null name marks a type as not primitive; Fill tests exactly this.
    static constexpr const char* name = nullptr;
    static constexpr SavedPrimitive kind = SavedPrimitive::None;
};
#define KT_REFLECT_PRIMITIVE(CppType, Name, Kind)                            \
    template <>                                                              \
    struct PrimitiveName<CppType> {                                          \
        static constexpr const char* name = Name;                            \
        static constexpr SavedPrimitive kind = SavedPrimitive::Kind;          \
    };
// Each specialisation must be visible before TypeOf is first used with its type. The kind None
// below keeps the type primitive by TypeKind while marking it as not saveable.
KT_REFLECT_PRIMITIVE(bool, "System.Boolean", Boolean)
KT_REFLECT_PRIMITIVE(std::uint8_t, "System.Byte", Byte)
KT_REFLECT_PRIMITIVE(char16_t, "System.Char", Char)
KT_REFLECT_PRIMITIVE(Decimal, "System.Decimal", Decimal)
KT_REFLECT_PRIMITIVE(double, "System.Double", Double)
KT_REFLECT_PRIMITIVE(float, "System.Single", Single)
KT_REFLECT_PRIMITIVE(std::int32_t, "System.Int32", Int32)
KT_REFLECT_PRIMITIVE(std::int64_t, "System.Int64", Int64)
// Numbers a save cannot hold still have names, so that validation can report them.
KT_REFLECT_PRIMITIVE(std::int8_t, "System.SByte", None)
KT_REFLECT_PRIMITIVE(std::int16_t, "System.Int16", None)
KT_REFLECT_PRIMITIVE(std::uint16_t, "System.UInt16", None)
KT_REFLECT_PRIMITIVE(std::uint32_t, "System.UInt32", None)
KT_REFLECT_PRIMITIVE(std::uint64_t, "System.UInt64", None)
KT_REFLECT_PRIMITIVE(char, "System.SByte", None)
#undef KT_REFLECT_PRIMITIVE

inline Access ToAccess(unsigned modifiers) {
    // Public is what remains when neither bit is set.
    if (modifiers & boost::describe::mod_private) return Access::Private;
    if (modifiers & boost::describe::mod_protected) return Access::Protected;
    return Access::Public;
}
}  // namespace detail

template <class T>
struct TypeInfoFactory {
    // The order of the branches matters: std::string and std::vector are classes too, so they must
    // be caught before the general class branch. A type that fits no branch keeps the default
    // kind, with only its size and basic operations set.
    static void Fill(TypeInfo& t) {
        t.size_ = sizeof(T);
        FillOps(t);
        if constexpr (detail::PrimitiveName<T>::name != nullptr) {
            t.kind_ = TypeKind::Primitive;
            t.primitive_ = detail::PrimitiveName<T>::kind;
            t.fullName_ = detail::PrimitiveName<T>::name;
        } else if constexpr (std::is_same_v<T, std::string>) {
            t.kind_ = TypeKind::String;
            t.fullName_ = "System.String";
        } else if constexpr (std::is_enum_v<T>) {
            t.kind_ = TypeKind::Enum;
            using U = std::underlying_type_t<T>;
            t.enumMin_ = static_cast<std::int64_t>(std::numeric_limits<U>::min());
            // Values travel as int64_t, so the upper bound is capped there: a uint64_t enum gets
            // INT64_MAX. For narrower types the cast of INT64_MAX wraps to the largest unsigned
            // value, for example 255 for uint8_t; 255 > 255 is false and the true maximum 255 is
            // kept.
            t.enumMax_ = std::numeric_limits<U>::max() > static_cast<std::make_unsigned_t<U>>(INT64_MAX)
                             ? INT64_MAX
                             : static_cast<std::int64_t>(std::numeric_limits<U>::max());
            t.ops_.enumGet = [](const void* p) { return static_cast<std::int64_t>(*static_cast<const T*>(p)); };
            t.ops_.enumSet = [](void* p, std::int64_t v) {
                *static_cast<T*>(p) = static_cast<T>(static_cast<std::underlying_type_t<T>>(v));
            };
            if constexpr (boost::describe::has_describe_enumerators<T>::value) {
                boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto D) {
                    t.enumValues_.push_back({D.name, static_cast<std::int64_t>(D.value)});
                });
                // A stable sort keeps aliases of one value in the order they were described, so
                // EnumName, which takes the first match, returns the alias described first.
                std::stable_sort(t.enumValues_.begin(), t.enumValues_.end(),
                                 [](const EnumValue& a, const EnumValue& b) { return a.value < b.value; });
            }
        } else if constexpr (detail::IsVector<T>::value) {
            using E = typename detail::IsVector<T>::Element;
            t.kind_ = TypeKind::List;
            t.element_ = &TypeOf<E>();
            t.ops_.listSize = [](const void* p) { return static_cast<const T*>(p)->size(); };
            if constexpr (!std::is_same_v<E, bool>)  // std::vector<bool> has no element addresses
                t.ops_.listAt = [](void* p, std::size_t i) -> void* { return &static_cast<T*>(p)->at(i); };
            // `e` must point to an object of exactly the element type; it is copied into the list.
            t.ops_.listAppend = [](void* p, const void* e) { static_cast<T*>(p)->push_back(*static_cast<const E*>(e)); };
            t.ops_.listClear = [](void* p) { static_cast<T*>(p)->clear(); };
            // The index must be below the size: unlike listAt, whose at() throws
            // std::out_of_range, erase does not check it.
            t.ops_.listRemoveAt = [](void* p, std::size_t i) {
                auto& v = *static_cast<T*>(p);
                v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
            };
        } else if constexpr (std::is_pointer_v<T>) {
            using P = std::remove_cv_t<std::remove_pointer_t<T>>;
            t.kind_ = TypeKind::Pointer;
            // Other pointees, such as numbers, leave element_ null, and FullName then yields just
            // "*". The pointee class must be complete here, since describing it needs its size.
            if constexpr (std::is_class_v<P>) t.element_ = &TypeOf<P>();
            // `p` is the address of the pointer variable, not of the object it points to.
            // Constness of the pointee is dropped so that a const P* can be returned as void* too.
            t.ops_.pointerGet = [](const void* p) -> void* {
                return const_cast<P*>(static_cast<const P*>(*static_cast<const T*>(p)));
            };
            // No base adjustment happens on the way from void*, so `target` must already be an
            // address of the pointee type; CastTo gives one for an object of a derived type.
            t.ops_.pointerSet = [](void* slot, void* target) { *static_cast<T*>(slot) = static_cast<T>(target); };
        } else if constexpr (std::is_class_v<T>) {
            // Having a virtual function is what makes a type a Class; a plain record without one
            // is a Struct, even if it was declared with `class`.
            t.kind_ = std::is_polymorphic_v<T> ? TypeKind::Class : TypeKind::Struct;
            t.abstract_ = std::is_abstract_v<T>;
            if constexpr (boost::describe::has_describe_members<T>::value) {
                using namespace boost::describe;
                // Only the type's own data members are listed, as inherited ones are not
                // requested; lookups reach those through the base links.
                boost::mp11::mp_for_each<describe_members<T, mod_any_access>>([&](auto D) {
                    using Member = std::remove_cvref_t<decltype(std::declval<T&>().*D.pointer)>;
                    t.fields_.emplace_back(
                        D.name, &TypeOf<Member>(),
                        [](void* o) -> void* { return &(static_cast<T*>(o)->*decltype(D)::pointer); },
                        detail::ToAccess(D.modifiers));
                });
            }
        }
    }

    static void FillOps(TypeInfo& t) {
        // Creating and cloning are offered only together with destroying, so an instance can be
        // released again.
        if constexpr (!std::is_abstract_v<T> && std::is_destructible_v<T>) {
            t.ops_.destroy = [](void* p) {
                std::allocator<T> a;
                std::destroy_at(static_cast<T*>(p));
                a.deallocate(static_cast<T*>(p), 1);
            };
            // Without a default constructor `create` stays null, which makes CanCreateInstance
            // false.
            if constexpr (std::is_default_constructible_v<T>) {
                t.ops_.create = []() -> void* {
                    std::allocator<T> a;
                    T* p = a.allocate(1);
                    // If the constructor throws, no object exists to destroy, but the raw memory
                    // still has to be given back before the exception goes on.
                    try {
                        // Value-initialises, so numbers in a plain record without its own
                        // constructor start at zero, not at random content.
                        std::construct_at(p);
                    } catch (...) {
                        a.deallocate(p, 1);
                        throw;
                    }
                    return p;
                };
            }
            if constexpr (std::is_copy_constructible_v<T>) {
                t.ops_.clone = [](const void* src) -> void* {
                    std::allocator<T> a;
                    T* p = a.allocate(1);
                    try {
                        std::construct_at(p, *static_cast<const T*>(src));
                    } catch (...) {
                        a.deallocate(p, 1);
                        throw;
                    }
                    return p;
                };
                // Lists are excluded to end the template recursion: otherwise vector<T> would
                // instantiate vector<vector<T>>, and so on without limit.
                if constexpr (!detail::IsVector<T>::value && !std::is_pointer_v<T>)
                    t.ops_.listOf = []() -> const TypeInfo& { return TypeOf<std::vector<T>>(); };
            }
            if constexpr (std::is_copy_assignable_v<T>)
                t.ops_.assign = [](void* dst, const void* src) { *static_cast<T*>(dst) = *static_cast<const T*>(src); };
        }
    }

    // Built on first use. The fill starts after the object exists and is marked, so types
    // that refer to themselves (a record with a list of itself, a pointer to itself) end.
    static TypeInfo& Get() {
        // For a record N holding a vector<N>, Get for N fills the list type, which asks for N
        // again and receives the same, still unfinished object. That works because Fill only takes
        // the address of the types it refers to; reading their content there could see half-filled
        // data.
        static TypeInfo info;
        if (!info.filled_) {
            info.filled_ = true;
            Fill(info);
        }
        return info;
    }
};

template <class T>
const TypeInfo& TypeOf() {
    // Removing const and volatile makes `const T` and `T` share one description, so types can be
    // compared by address.
    return TypeInfoFactory<std::remove_cv_t<T>>::Get();
}

}  // namespace reflect
