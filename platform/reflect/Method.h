#pragma once
// A method found by its exact name at run time. Arguments travel as std::any: an argument
// for a parameter of type P (P, P&, const P&) may hold a P, a P* or a
// std::reference_wrapper<P>; a pointer parameter takes the pointer (or nullptr). A result is
// returned by value in the std::any (a reference result as a pointer); void gives an empty
// std::any. Arguments that do not fit raise reflect::Error.
//
// A method knows its parameter types (each without reference and const), its access as the
// registration states it (public unless told), and, for an instantiation of a generic method
// (a function template registered once per type argument), that type argument.
#include "platform/reflect/Access.h"
#include "platform/reflect/Error.h"

#include <any>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace reflect {

class TypeInfo;
template <class T>
const TypeInfo& TypeOf();

using Args = std::vector<std::any>;

class Method {
public:
    using Invoker = std::function<std::any(void* self, Args& args)>;

    Method(std::string name, bool isStatic, std::vector<const TypeInfo*> paramTypes, Invoker invoke)
        : name_(std::move(name)), static_(isStatic), paramTypes_(std::move(paramTypes)), invoke_(std::move(invoke)) {}

    const std::string& Name() const { return name_; }
    bool IsStatic() const { return static_; }
    std::size_t ParamCount() const { return paramTypes_.size(); }
    const std::vector<const TypeInfo*>& ParamTypes() const { return paramTypes_; }
    Access Visibility() const { return access_; }
    // The type argument of a generic method's instantiation; null for an ordinary method.
    const TypeInfo* GenericArgument() const { return genericArgument_; }
    bool IsGenericInstance() const { return genericArgument_ != nullptr; }

    Method& SetVisibility(Access access) {
        access_ = access;
        return *this;
    }
    Method& SetGenericArgument(const TypeInfo* argument) {
        genericArgument_ = argument;
        return *this;
    }

    // `self` is the object as the declaring class (ignored for a static method).
    std::any Invoke(void* self, Args& args) const {
        if (args.size() != paramTypes_.size())
            throw Error("method " + name_ + " takes " + std::to_string(paramTypes_.size()) + " arguments, given " +
                        std::to_string(args.size()));
        return invoke_(self, args);
    }

private:
    std::string name_;
    bool static_;
    std::vector<const TypeInfo*> paramTypes_;
    Access access_ = Access::Public;
    const TypeInfo* genericArgument_ = nullptr;
    Invoker invoke_;
};

namespace detail {

template <class P>
decltype(auto) ArgCast(std::any& a, const std::string& method, std::size_t index) {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_pointer_v<D>) {
        if (D* p = std::any_cast<D>(&a)) return D(*p);
        if (std::any_cast<std::nullptr_t>(&a)) return D(nullptr);
    } else {
        if (D* p = std::any_cast<D>(&a)) return static_cast<D&>(*p);
        if (D** p = std::any_cast<D*>(&a); p && *p) return static_cast<D&>(**p);
        if (auto* r = std::any_cast<std::reference_wrapper<D>>(&a)) return static_cast<D&>(r->get());
    }
    throw Error("argument " + std::to_string(index) + " of method " + method + " has the wrong type");
}

// Whether ArgCast<P> would accept the argument.
template <class P>
bool ArgFits(const std::any& a) {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_pointer_v<D>) {
        return std::any_cast<D>(&a) || std::any_cast<std::nullptr_t>(&a);
    } else {
        if (std::any_cast<D>(&a)) return true;
        if (D* const* p = std::any_cast<D*>(&a)) return *p != nullptr;
        return std::any_cast<std::reference_wrapper<D>>(&a) != nullptr;
    }
}

template <class... A>
std::vector<const TypeInfo*> ParamTypesOf() {
    return {&TypeOf<std::remove_cvref_t<A>>()...};
}

template <class R, class Call>
std::any WrapResult(Call&& call) {
    if constexpr (std::is_void_v<R>) {
        call();
        return {};
    } else if constexpr (std::is_reference_v<R>) {
        return std::any(&call());
    } else {
        return std::any(call());
    }
}

template <class C, class R, class... A, std::size_t... I>
std::any CallMember(R (C::*f)(A...), C* self, Args& args, const std::string& name, std::index_sequence<I...>) {
    return WrapResult<R>([&]() -> R { return (self->*f)(ArgCast<A>(args[I], name, I)...); });
}

template <class C, class R, class... A, std::size_t... I>
std::any CallConstMember(R (C::*f)(A...) const, const C* self, Args& args, const std::string& name,
                         std::index_sequence<I...>) {
    return WrapResult<R>([&]() -> R { return (self->*f)(ArgCast<A>(args[I], name, I)...); });
}

template <class R, class... A, std::size_t... I>
std::any CallFree(const std::function<R(A...)>& f, Args& args, const std::string& name, std::index_sequence<I...>) {
    return WrapResult<R>([&]() -> R { return f(ArgCast<A>(args[I], name, I)...); });
}

}  // namespace detail

// An instance method of C called on objects of Self (Self is C or derives from it; `self` is
// a Self*). Virtual calls dispatch as usual.
template <class Self, class C, class R, class... A>
Method MakeMethod(std::string name, R (C::*f)(A...)) {
    static_assert(std::is_base_of_v<C, Self>, "the method must belong to the class or a base");
    std::string n = name;
    return Method(std::move(name), false, detail::ParamTypesOf<A...>(), [f, n](void* self, Args& args) {
        C* obj = static_cast<Self*>(self);
        return detail::CallMember(f, obj, args, n, std::index_sequence_for<A...>{});
    });
}

template <class Self, class C, class R, class... A>
Method MakeMethod(std::string name, R (C::*f)(A...) const) {
    static_assert(std::is_base_of_v<C, Self>, "the method must belong to the class or a base");
    std::string n = name;
    return Method(std::move(name), false, detail::ParamTypesOf<A...>(), [f, n](void* self, Args& args) {
        const C* obj = static_cast<Self*>(self);
        return detail::CallConstMember(f, obj, args, n, std::index_sequence_for<A...>{});
    });
}

// A static method (or any callable with a fixed signature).
template <class R, class... A>
Method MakeStaticMethod(std::string name, std::function<R(A...)> f) {
    std::string n = name;
    return Method(std::move(name), true, detail::ParamTypesOf<A...>(), [f = std::move(f), n](void*, Args& args) {
        return detail::CallFree(f, args, n, std::index_sequence_for<A...>{});
    });
}

template <class R, class... A>
Method MakeStaticMethod(std::string name, R (*f)(A...)) {
    return MakeStaticMethod(std::move(name), std::function<R(A...)>(f));
}

}  // namespace reflect
