/*
 * Copies a field out of an object or assigns it in place, using the operations of its declared
 * type at the address computed for that object.
 */
#include "platform/reflect/Field.h"

#include "platform/reflect/Error.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/Value.h"

namespace reflect {

Value Field::Get(const void* object) const {
    return Value::CopyOf(*type_, Address(object));
}

void Field::Set(void* object, const Value& value) const {
    if (value.Empty()) throw Error("field " + name_ + " cannot be set to none");
    // Types match by descriptor identity, so an int32 value is refused for an int64 field.
    CheckType(*value.Type());
    if (!type_->Ops().assign) throw Error("field " + name_ + " cannot be assigned");
    type_->Ops().assign(Address(object), value.Data());
}

void Field::CheckType(const TypeInfo& requested) const {
    if (&requested != type_)
        throw Error("field " + name_ + " is of type " + type_->FullName() + ", not " + requested.FullName());
}

}  // namespace reflect
