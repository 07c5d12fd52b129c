#pragma once
// Fills in the registration of one type: returned by the Registry's Struct / Class /
// Interface calls. When the type was registered before (by another RegisterAll call, or in
// another registry), its description is kept as it is and the builder's calls change nothing.
#include "platform/reflect/Error.h"
#include "platform/reflect/TypeOf.h"

#include <any>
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
    // from inside T's own registration function).
    template <class M>
    TypeBuilder& Method(std::string name, M method) {
        if (!frozen_) type_.methods_.push_back(MakeMethod<T>(std::move(name), method));
        return *this;
    }
    template <class Fn>
    TypeBuilder& StaticMethod(std::string name, Fn fn) {
        if (!frozen_) type_.methods_.push_back(MakeStaticMethod(std::move(name), std::function(std::move(fn))));
        return *this;
    }

private:
    template <class B>
    static void* Upcast(void* p) {
        return static_cast<B*>(static_cast<T*>(p));
    }

    TypeInfo& type_;
    bool frozen_;
};

}  // namespace reflect
