#pragma once
// A value of a type chosen at run time: owns one heap instance described by a TypeInfo.
// Copying a Value copies the instance (reflect::Error for a type that cannot be copied); an
// empty Value stands for "none".
#include "platform/reflect/Error.h"
#include "platform/reflect/TypeOf.h"

#include <string>
#include <utility>

namespace reflect {

class Value {
public:
    Value() = default;
    // The default instance of `type` (every field zero, false, empty, or the enum value 0);
    // throws reflect::Error when the type cannot be created.
    explicit Value(const TypeInfo& type);
    // A copy of the object at `source`, which must be of `type`.
    static Value CopyOf(const TypeInfo& type, const void* source);

    template <class T>
    static Value From(T value) {
        static_assert(std::is_copy_constructible_v<T>, "a Value holds copyable types");
        const TypeInfo& t = TypeOf<T>();
        Value v;
        v.type_ = &t;
        v.data_ = t.Ops().clone(&value);
        return v;
    }

    Value(const Value& other);
    Value(Value&& other) noexcept : type_(std::exchange(other.type_, nullptr)), data_(std::exchange(other.data_, nullptr)) {}
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    bool Empty() const { return data_ == nullptr; }
    explicit operator bool() const { return !Empty(); }
    const TypeInfo* Type() const { return type_; }
    void* Data() { return data_; }
    const void* Data() const { return data_; }

    template <class T>
    bool Is() const {
        return type_ == &TypeOf<T>();
    }
    template <class T>
    T& As() {
        Check(TypeOf<T>());
        return *static_cast<T*>(data_);
    }
    template <class T>
    const T& As() const {
        Check(TypeOf<T>());
        return *static_cast<const T*>(data_);
    }
    template <class T>
    T* TryAs() {
        return Is<T>() && data_ ? static_cast<T*>(data_) : nullptr;
    }
    template <class T>
    const T* TryAs() const {
        return Is<T>() && data_ ? static_cast<const T*>(data_) : nullptr;
    }

    // Record fields by name; throws reflect::Error for an unknown field.
    Value GetField(std::string_view name) const;
    void SetField(std::string_view name, const Value& value);

    // Enum values as numbers.
    std::int64_t EnumAsInt() const;
    void SetEnumInt(std::int64_t v);

private:
    void Check(const TypeInfo& requested) const;

    const TypeInfo* type_ = nullptr;
    void* data_ = nullptr;
};

template <class T>
T& Field::Ref(void* object) const {
    CheckType(TypeOf<T>());
    return *static_cast<T*>(Address(object));
}
template <class T>
const T& Field::Ref(const void* object) const {
    CheckType(TypeOf<T>());
    return *static_cast<const T*>(Address(object));
}

}  // namespace reflect
