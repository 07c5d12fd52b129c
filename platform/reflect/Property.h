#pragma once
// A property of a registered class: a value read and written through accessor functions
// instead of stored at an address. An indexer is a property named "Item" whose accessors also
// take index arguments. An instance property acts on an object of the class that registered
// it; a static one on none. Registration (TypeBuilder) gives the accessors:
//   reg.Class<Shop>("Game.Shop").Property("level", &Shop::level, &Shop::SetLevel)
//                               .Indexer(&Shop::Item);
#include "platform/reflect/Access.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace reflect {

class TypeInfo;
class Value;
using Args = std::vector<std::any>;

class Property {
public:
    // Reads into `out`; `object` is null for a static property.
    using Getter = std::function<void(const void* object, Args& index, Value& out)>;
    using Setter = std::function<void(void* object, const Value& value, Args& index)>;

    static constexpr const char* kIndexerName = "Item";

    Property(std::string name, const TypeInfo* type, bool isStatic, std::vector<const TypeInfo*> indexTypes,
             Getter getter, Access getterAccess, Setter setter, Access setterAccess)
        : name_(std::move(name)),
          type_(type),
          static_(isStatic),
          indexTypes_(std::move(indexTypes)),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          getterAccess_(getterAccess),
          setterAccess_(setterAccess) {}

    const std::string& Name() const { return name_; }
    const TypeInfo& Type() const { return *type_; }
    bool IsStatic() const { return static_; }
    bool IsIndexer() const { return !indexTypes_.empty(); }
    const std::vector<const TypeInfo*>& IndexTypes() const { return indexTypes_; }
    bool CanRead() const { return static_cast<bool>(getter_); }
    bool CanWrite() const { return static_cast<bool>(setter_); }
    Access GetterVisibility() const { return getterAccess_; }
    Access SetterVisibility() const { return setterAccess_; }
    // Some accessor it has is public.
    bool IsPublic() const {
        return (CanRead() && getterAccess_ == Access::Public) || (CanWrite() && setterAccess_ == Access::Public);
    }

    // The value (a copy). Throws reflect::Error when it has no getter or the index arguments
    // do not fit; the accessor's own exceptions pass through.
    Value Get(const void* object, Args index = {}) const;
    // Throws reflect::Error when it has no setter, the value is not of the property's type or
    // the index arguments do not fit.
    void Set(void* object, const Value& value, Args index = {}) const;

    const std::vector<std::any>& Markers() const { return markers_; }
    template <class M>
    const M* FindMarker() const {
        for (const auto& m : markers_)
            if (const M* p = std::any_cast<M>(&m)) return p;
        return nullptr;
    }
    void AddMarker(std::any marker) { markers_.push_back(std::move(marker)); }

private:
    void CheckIndex(const Args& index) const;

    std::string name_;
    const TypeInfo* type_;
    bool static_;
    std::vector<const TypeInfo*> indexTypes_;
    Getter getter_;
    Setter setter_;
    Access getterAccess_;
    Access setterAccess_;
    std::vector<std::any> markers_;
};

}  // namespace reflect
