#pragma once
// Fills in the registration of one type: returned by the Registry's Struct / Class /
// Interface calls. When the type was registered before (by another RegisterAll call, or in
// another registry), its description is kept as it is and the builder's calls change nothing.
#include "platform/reflect/Error.h"
#include "platform/reflect/TypeOf.h"
#include "platform/reflect/Value.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace reflect {

template <class T>
class TypeBuilder {
public:
    TypeBuilder(TypeInfo& type, bool frozen) : type_(type), frozen_(frozen) {}

    const TypeInfo& Type() const { return type_; }

    // The C++ base class B of T.
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>, "Base<B>: T must derive from B");
        if (!frozen_) type_.bases_.push_back({&TypeOf<B>(), &Upcast<B>, false});
        return *this;
    }
    // An interface of T; T may derive from I in C++ or carry it only as a marker interface.
    template <class I>
    TypeBuilder& Implements() {
        if (frozen_) return *this;
        if constexpr (std::is_base_of_v<I, T>)
            type_.bases_.push_back({&TypeOf<I>(), &Upcast<I>, true});
        else
            type_.bases_.push_back({&TypeOf<I>(), nullptr, true});
        return *this;
    }
    // T is an instance of the generic definition G (see Registry::GenericDefinition).
    template <class G>
    TypeBuilder& InstanceOf() {
        if (!frozen_) type_.genericOf_ = &TypeOf<G>();
        return *this;
    }
    TypeBuilder& Serializable() {
        if (!frozen_) type_.serializable_ = true;
        return *this;
    }
    TypeBuilder& Abstract() {
        if (!frozen_) type_.abstract_ = true;
        return *this;
    }
    template <class M>
    TypeBuilder& Marker(M marker) {
        if (!frozen_) type_.markers_.emplace_back(std::move(marker));
        return *this;
    }
    template <class M>
    TypeBuilder& FieldMarker(std::string_view field, M marker) {
        if (frozen_) return *this;
        for (auto& f : type_.fields_)
            if (f.Name() == field) {
                f.AddMarker(std::any(std::move(marker)));
                return *this;
            }
        throw Error(type_.FullName() + " has no field " + std::string(field));
    }
    // An instance method of T or of one of its C++ bases (private ones too, when called
    // from inside T's own registration function); `access` is what lookups by access see.
    template <class M>
    TypeBuilder& Method(std::string name, M method, Access access = Access::Public) {
        if (!frozen_) type_.methods_.push_back(MakeMethod<T>(std::move(name), method).SetVisibility(access));
        return *this;
    }
    template <class Fn>
    TypeBuilder& StaticMethod(std::string name, Fn fn, Access access = Access::Public) {
        if (!frozen_)
            type_.methods_.push_back(
                MakeStaticMethod(std::move(name), std::function(std::move(fn))).SetVisibility(access));
        return *this;
    }
    // One instantiation, for the type argument G, of a static generic method (a function
    // template): .StaticGenericMethod<Bakery>("Make", &Factory::Make<Bakery>). Register one
    // per type argument that callers may ask for.
    template <class G, class Fn>
    TypeBuilder& StaticGenericMethod(std::string name, Fn fn, Access access = Access::Public) {
        if (!frozen_)
            type_.methods_.push_back(MakeStaticMethod(std::move(name), std::function(std::move(fn)))
                                         .SetVisibility(access)
                                         .SetGenericArgument(&TypeOf<G>()));
        return *this;
    }

    // A constructor T(A...), used when an instance is created from an argument list.
    template <class... A>
    TypeBuilder& Constructor() {
        static_assert(std::is_constructible_v<T, A...>, "Constructor<A...>: T has no such constructor");
        static_assert(!std::is_abstract_v<T>, "an abstract class has no instances");
        if (!frozen_)
            type_.constructors_.emplace_back(detail::ParamTypesOf<A...>(), &AcceptsArgs<A...>, [](Args& args) -> void* {
                return Construct<A...>(args, std::index_sequence_for<A...>{});
            });
        return *this;
    }

    // A static data member: .StaticField("opened", &Shop::opened).
    template <class V>
    TypeBuilder& StaticField(std::string name, V* address, Access access = Access::Public) {
        if (!frozen_) type_.staticFields_.emplace_back(std::move(name), &TypeOf<V>(), static_cast<void*>(address), access);
        return *this;
    }

    // An instance property read through `getter` (a member function of T or of a base, or a
    // callable taking T&), and written through `setter` (a member function taking the value,
    // or a callable taking T& and the value) when given.
    template <class G>
    TypeBuilder& Property(std::string name, G getter, Access access = Access::Public) {
        using R = std::remove_cvref_t<std::invoke_result_t<G&, T&>>;
        if (!frozen_)
            type_.properties_.emplace_back(std::move(name), &TypeOf<R>(), false, std::vector<const TypeInfo*>{},
                                           InstanceGetter<R>(std::move(getter)), access, reflect::Property::Setter{},
                                           access);
        return *this;
    }
    template <class G, class S>
    TypeBuilder& Property(std::string name, G getter, S setter, Access getterAccess = Access::Public,
                          Access setterAccess = Access::Public) {
        using R = std::remove_cvref_t<std::invoke_result_t<G&, T&>>;
        static_assert(std::is_invocable_v<S&, T&, const R&>, "the setter must take the getter's type");
        if (!frozen_)
            type_.properties_.emplace_back(std::move(name), &TypeOf<R>(), false, std::vector<const TypeInfo*>{},
                                           InstanceGetter<R>(std::move(getter)), getterAccess,
                                           InstanceSetter<R>(std::move(setter)), setterAccess);
        return *this;
    }
    // The indexer "Item", taking one index of type I: getter(T&, I) and setter(T&, I, value),
    // as member functions or callables.
    template <class I = std::int32_t, class G>
    TypeBuilder& Indexer(G getter, Access access = Access::Public) {
        using R = std::remove_cvref_t<std::invoke_result_t<G&, T&, I>>;
        if (!frozen_)
            type_.properties_.emplace_back(reflect::Property::kIndexerName, &TypeOf<R>(), false,
                                           std::vector<const TypeInfo*>{&TypeOf<I>()},
                                           IndexGetter<R, I>(std::move(getter)), access, reflect::Property::Setter{},
                                           access);
        return *this;
    }
    template <class I = std::int32_t, class G, class S>
    TypeBuilder& Indexer(G getter, S setter, Access access = Access::Public) {
        using R = std::remove_cvref_t<std::invoke_result_t<G&, T&, I>>;
        static_assert(std::is_invocable_v<S&, T&, I, const R&>, "the setter must take the index and the getter's type");
        if (!frozen_)
            type_.properties_.emplace_back(reflect::Property::kIndexerName, &TypeOf<R>(), false,
                                           std::vector<const TypeInfo*>{&TypeOf<I>()},
                                           IndexGetter<R, I>(std::move(getter)), access,
                                           IndexSetter<R, I>(std::move(setter)), access);
        return *this;
    }
    // A static property: getter() and setter(value), free functions or callables.
    template <class G>
    TypeBuilder& StaticProperty(std::string name, G getter, Access access = Access::Public) {
        using R = std::remove_cvref_t<std::invoke_result_t<G&>>;
        if (!frozen_)
            type_.properties_.emplace_back(std::move(name), &TypeOf<R>(), true, std::vector<const TypeInfo*>{},
                                           StaticGetter<R>(std::move(getter)), access, reflect::Property::Setter{},
                                           access);
        return *this;
    }
    template <class G, class S>
    TypeBuilder& StaticProperty(std::string name, G getter, S setter, Access getterAccess = Access::Public,
                                Access setterAccess = Access::Public) {
        using R = std::remove_cvref_t<std::invoke_result_t<G&>>;
        static_assert(std::is_invocable_v<S&, const R&>, "the setter must take the getter's type");
        if (!frozen_)
            type_.properties_.emplace_back(
                std::move(name), &TypeOf<R>(), true, std::vector<const TypeInfo*>{}, StaticGetter<R>(std::move(getter)),
                getterAccess,
                [setter = std::move(setter)](void*, const reflect::Value& v, Args&) mutable {
                    std::invoke(setter, v.As<R>());
                },
                setterAccess);
        return *this;
    }

    // Markers on a property (instance or static, the indexer by "Item") or on a static field.
    template <class M>
    TypeBuilder& PropertyMarker(std::string_view property, M marker) {
        if (frozen_) return *this;
        for (auto& p : type_.properties_)
            if (p.Name() == property) {
                p.AddMarker(std::any(std::move(marker)));
                return *this;
            }
        throw Error(type_.FullName() + " has no property " + std::string(property));
    }
    template <class M>
    TypeBuilder& StaticFieldMarker(std::string_view field, M marker) {
        if (frozen_) return *this;
        for (auto& f : type_.staticFields_)
            if (f.Name() == field) {
                f.AddMarker(std::any(std::move(marker)));
                return *this;
            }
        throw Error(type_.FullName() + " has no static field " + std::string(field));
    }

private:
    template <class B>
    static void* Upcast(void* p) {
        return static_cast<B*>(static_cast<T*>(p));
    }

    template <class... A>
    static bool AcceptsArgs(const Args& args) {
        return AcceptsArgsAt<A...>(args, std::index_sequence_for<A...>{});
    }
    template <class... A, std::size_t... I>
    static bool AcceptsArgsAt(const Args& args, std::index_sequence<I...>) {
        return (detail::ArgFits<A>(args[I]) && ...);
    }
    // Allocated as TypeOps::destroy frees it.
    template <class... A, std::size_t... I>
    static void* Construct(Args& args, std::index_sequence<I...>) {
        std::allocator<T> a;
        T* p = a.allocate(1);
        try {
            std::construct_at(p, detail::ArgCast<A>(args[I], "constructor", I)...);
        } catch (...) {
            a.deallocate(p, 1);
            throw;
        }
        return p;
    }

    template <class R>
    static void Store(reflect::Value& out, R&& value) {
        static_assert(std::is_copy_constructible_v<std::remove_cvref_t<R>>, "a property's value must be copyable");
        out = reflect::Value::From<std::remove_cvref_t<R>>(std::forward<R>(value));
    }
    static T& Self(const void* object) { return *static_cast<T*>(const_cast<void*>(object)); }

    template <class R, class G>
    static reflect::Property::Getter InstanceGetter(G getter) {
        return [getter = std::move(getter)](const void* object, Args&, reflect::Value& out) mutable {
            Store<decltype(std::invoke(getter, Self(object)))>(out, std::invoke(getter, Self(object)));
        };
    }
    template <class R, class S>
    static reflect::Property::Setter InstanceSetter(S setter) {
        return [setter = std::move(setter)](void* object, const reflect::Value& v, Args&) mutable {
            std::invoke(setter, Self(object), v.As<R>());
        };
    }
    template <class R, class I, class G>
    static reflect::Property::Getter IndexGetter(G getter) {
        return [getter = std::move(getter)](const void* object, Args& index, reflect::Value& out) mutable {
            I i = detail::ArgCast<I>(index[0], reflect::Property::kIndexerName, 0);
            Store<decltype(std::invoke(getter, Self(object), i))>(out, std::invoke(getter, Self(object), i));
        };
    }
    template <class R, class I, class S>
    static reflect::Property::Setter IndexSetter(S setter) {
        return [setter = std::move(setter)](void* object, const reflect::Value& v, Args& index) mutable {
            I i = detail::ArgCast<I>(index[0], reflect::Property::kIndexerName, 0);
            std::invoke(setter, Self(object), i, v.As<R>());
        };
    }
    template <class R, class G>
    static reflect::Property::Getter StaticGetter(G getter) {
        return [getter = std::move(getter)](const void*, Args&, reflect::Value& out) mutable {
            Store<decltype(std::invoke(getter))>(out, std::invoke(getter));
        };
    }

    TypeInfo& type_;
    bool frozen_;
};

}  // namespace reflect
