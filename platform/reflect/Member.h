#pragma once
// A reference to one member descriptor of a registered type, whatever its kind: an instance
// field, a static field, a property (instance, static or indexer) or a method, with the type
// that declares it when the lookup knew it. Lookups that answer members of several kinds
// (fields and properties carrying a marker) return these. The descriptor belongs to its
// TypeInfo, which outlives every Member.
#include "platform/reflect/Field.h"
#include "platform/reflect/Method.h"
#include "platform/reflect/Property.h"
#include "platform/reflect/StaticField.h"

#include <string>

namespace reflect {

class Member {
public:
    enum class Kind { Field, StaticField, Property, Method };

    Member(const Field& f, const TypeInfo* declaringType = nullptr)
        : kind_(Kind::Field), declaring_(declaringType), field_(&f) {}
    Member(const StaticField& f, const TypeInfo* declaringType = nullptr)
        : kind_(Kind::StaticField), declaring_(declaringType), staticField_(&f) {}
    Member(const Property& p, const TypeInfo* declaringType = nullptr)
        : kind_(Kind::Property), declaring_(declaringType), property_(&p) {}
    Member(const Method& m, const TypeInfo* declaringType = nullptr)
        : kind_(Kind::Method), declaring_(declaringType), method_(&m) {}

    Kind kind() const { return kind_; }
    // The class that registered the member; null when the lookup did not say.
    const TypeInfo* DeclaringType() const { return declaring_; }
    const std::string& Name() const {
        switch (kind_) {
            case Kind::Field: return field_->Name();
            case Kind::StaticField: return staticField_->Name();
            case Kind::Property: return property_->Name();
            case Kind::Method: break;
        }
        return method_->Name();
    }
    // Null unless the member is of that kind.
    const Field* AsField() const { return kind_ == Kind::Field ? field_ : nullptr; }
    const StaticField* AsStaticField() const { return kind_ == Kind::StaticField ? staticField_ : nullptr; }
    const Property* AsProperty() const { return kind_ == Kind::Property ? property_ : nullptr; }
    const Method* AsMethod() const { return kind_ == Kind::Method ? method_ : nullptr; }
    // The declared type of a field or property; null for a method.
    const TypeInfo* ValueType() const {
        switch (kind_) {
            case Kind::Field: return &field_->Type();
            case Kind::StaticField: return &staticField_->Type();
            case Kind::Property: return &property_->Type();
            case Kind::Method: break;
        }
        return nullptr;
    }
    template <class M>
    const M* FindMarker() const {
        switch (kind_) {
            case Kind::Field: return field_->FindMarker<M>();
            case Kind::StaticField: return staticField_->FindMarker<M>();
            case Kind::Property: return property_->FindMarker<M>();
            case Kind::Method: break;
        }
        return nullptr;
    }

    friend bool operator==(const Member& a, const Member& b) {
        return a.kind_ == b.kind_ && a.field_ == b.field_ && a.staticField_ == b.staticField_ &&
               a.property_ == b.property_ && a.method_ == b.method_;
    }

private:
    Kind kind_;
    const TypeInfo* declaring_ = nullptr;
    const Field* field_ = nullptr;
    const StaticField* staticField_ = nullptr;
    const Property* property_ = nullptr;
    const Method* method_ = nullptr;
};

}  // namespace reflect
