#pragma once
// One instance field of a registered record or class: its name, declared type and access to
// it on an object.
#include "platform/reflect/Access.h"

#include <any>
#include <string>
#include <vector>

namespace reflect {

class TypeInfo;
class Value;

class Field {
public:
    using AddressFn = void* (*)(void* object);

    Field(std::string name, const TypeInfo* type, AddressFn address, Access access)
        : name_(std::move(name)), type_(type), address_(address), access_(access) {}

    const std::string& Name() const { return name_; }
    const TypeInfo& Type() const { return *type_; }
    Access Visibility() const { return access_; }

    // The field inside `object` (which must be of the type that declares the field).
    void* Address(void* object) const { return address_(object); }
    const void* Address(const void* object) const { return address_(const_cast<void*>(object)); }

    // A copy of the field's value.
    Value Get(const void* object) const;
    // Writes a value of exactly the field's declared type; anything else throws reflect::Error.
    void Set(void* object, const Value& value) const;

    // Typed access; throws reflect::Error when T is not the declared type.
    template <class T>
    T& Ref(void* object) const;
    template <class T>
    const T& Ref(const void* object) const;

    // Markers attached to the field at registration.
    const std::vector<std::any>& Markers() const { return markers_; }
    template <class M>
    const M* FindMarker() const {
        for (const auto& m : markers_)
            if (const M* p = std::any_cast<M>(&m)) return p;
        return nullptr;
    }
    void AddMarker(std::any marker) { markers_.push_back(std::move(marker)); }

private:
    void CheckType(const TypeInfo& requested) const;

    std::string name_;
    const TypeInfo* type_;
    AddressFn address_;
    Access access_;
    std::vector<std::any> markers_;
};

}  // namespace reflect
