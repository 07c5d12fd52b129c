/*
 * Runs a property's accessors only after the accessor's presence and the number of index arguments
 * have been checked, so a failed check leaves the object untouched.
 */
#include "platform/reflect/Property.h"

#include "platform/reflect/Error.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/Value.h"

namespace reflect {

// A property without index types accepts exactly zero arguments. Only the count is judged here; an
// indexer's accessor converts the argument and throws if its type does not fit.
void Property::CheckIndex(const Args& index) const {
    if (index.size() != indexTypes_.size())
        throw Error("property " + name_ + " takes " + std::to_string(indexTypes_.size()) + " index arguments, given " +
                    std::to_string(index.size()));
}

Value Property::Get(const void* object, Args index) const {
    if (!getter_) throw Error("property " + name_ + " cannot be read");
    CheckIndex(index);
    Value out;
    getter_(object, index, out);
    return out;
}

void Property::Set(void* object, const Value& value, Args index) const {
    if (!setter_) throw Error("property " + name_ + " cannot be written");
    if (value.Empty()) throw Error("property " + name_ + " cannot be set to none");
    if (value.Type() != type_)
        throw Error("property " + name_ + " is of type " + type_->FullName() + ", not " + value.Type()->FullName());
    CheckIndex(index);
    setter_(object, value, index);
}

}  // namespace reflect
