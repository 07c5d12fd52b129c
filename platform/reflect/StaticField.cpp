/*
 * Copies a static variable out or assigns to it through its declared type's operations, at the
 * stored address and with no object involved.
 */
#include "platform/reflect/StaticField.h"

#include "platform/reflect/Error.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/Value.h"

namespace reflect {

Value StaticField::Get() const { return Value::CopyOf(*type_, address_); }

void StaticField::Set(const Value& value) const {
    if (value.Empty()) throw Error("static field " + name_ + " cannot be set to none");
    CheckType(*value.Type());
    // A type may offer no assign operation, and calling the null entry would be undefined
    // behaviour.
    if (!type_->Ops().assign) throw Error("static field " + name_ + " cannot be assigned");
    type_->Ops().assign(address_, value.Data());
}

void StaticField::CheckType(const TypeInfo& requested) const {
    if (&requested != type_)
        throw Error("static field " + name_ + " is of type " + type_->FullName() + ", not " + requested.FullName());
}

}  // namespace reflect
