#pragma once
// A static data member of a registered class (one variable per class, no object needed): its
// name, declared type, access and the variable's address, given at registration:
//   reg.Class<Shop>("Game.Shop").StaticField("opened", &Shop::opened);
#include "platform/reflect/Access.h"

#include <any>
#include <string>
#include <vector>

namespace reflect {

class TypeInfo;
class Value;

class StaticField {
public:
    StaticField(std::string name, const TypeInfo* type, void* address, Access access)
        : name_(std::move(name)), type_(type), address_(address), access_(access) {}

    const std::string& Name() const { return name_; }
    const TypeInfo& Type() const { return *type_; }
    Access Visibility() const { return access_; }
    void* Address() const { return address_; }

    // A copy of the variable's value; throws reflect::Error when its type cannot be copied.
    Value Get() const;
    // Writes a value of exactly the declared type; anything else throws reflect::Error.
    void Set(const Value& value) const;
    // Typed access; throws reflect::Error when T is not the declared type.
    template <class T>
    T& Ref() const;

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
    void* address_;
    Access access_;
    std::vector<std::any> markers_;
};

}  // namespace reflect
