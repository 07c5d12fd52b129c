/*
 * Manages the lifetime of one heap object whose type is known only at run time, through the
 * create, clone and destroy operations of its TypeInfo. Copying clones the object and can throw,
 * while moving hands over the pointers and leaves the source empty. Field and enum access test
 * data_ before using type_, which is null in a default or moved-from value.
 */
#include "platform/reflect/Value.h"

namespace reflect {

Value::Value(const TypeInfo& type) : type_(&type) {
    data_ = type.CreateRaw();
}

Value Value::CopyOf(const TypeInfo& type, const void* source) {
    if (!type.Ops().clone) throw Error("values of " + type.FullName() + " cannot be copied");
    Value v;
    v.type_ = &type;
    v.data_ = type.Ops().clone(source);
    return v;
}

Value::Value(const Value& other) : type_(other.type_) {
    if (!other.data_) return;
    if (!type_->Ops().clone) throw Error("values of " + type_->FullName() + " cannot be copied");
    data_ = type_->Ops().clone(other.data_);
}

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // Cloning into a local first means that a throw leaves this value unchanged.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        // The old object must be destroyed through its own type_, so this comes before type_ is
        // replaced.
        if (data_) type_->Destroy(data_);
        type_ = std::exchange(other.type_, nullptr);
        data_ = std::exchange(other.data_, nullptr);
    }
    return *this;
}

Value::~Value() {
    if (data_) type_->Destroy(data_);
}

void Value::Check(const TypeInfo& requested) const {
    if (!data_) throw Error("empty value read as " + requested.FullName());
    if (type_ != &requested) throw Error("value of " + type_->FullName() + " read as " + requested.FullName());
}

Value Value::GetField(std::string_view name) const {
    if (!data_) throw Error("field " + std::string(name) + " read from an empty value");
    // FindField takes the address of obj and may redirect it to the part that holds the field, so
    // later calls must use obj, not data_.
    void* obj = data_;
    const Field* f = type_->FindField(name, &obj);
    if (!f) throw Error(type_->FullName() + " has no field " + std::string(name));
    return f->Get(obj);
}

void Value::SetField(std::string_view name, const Value& value) {
    if (!data_) throw Error("field " + std::string(name) + " written to an empty value");
    void* obj = data_;
    const Field* f = type_->FindField(name, &obj);
    if (!f) throw Error(type_->FullName() + " has no field " + std::string(name));
    f->Set(obj, value);
}

std::int64_t Value::EnumAsInt() const {
    if (!data_ || !type_->IsEnum()) throw Error("not an enum value");
    return type_->Ops().enumGet(data_);
}

void Value::SetEnumInt(std::int64_t v) {
    if (!data_ || !type_->IsEnum()) throw Error("not an enum value");
    type_->Ops().enumSet(data_, v);
}

}  // namespace reflect
