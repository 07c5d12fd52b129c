#pragma once
// Enum names for enums described with BOOST_DESCRIBE_ENUM, through their TypeInfo.
#include "platform/reflect/TypeOf.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace reflect {

// The value's name; a value without a name gives its decimal number.
template <class E>
std::string EnumToString(E value) {
    static_assert(std::is_enum_v<E>);
    auto v = static_cast<std::int64_t>(value);
    if (const std::string* name = TypeOf<E>().EnumName(v)) return *name;
    return std::to_string(v);
}

// Exact, case-sensitive value name.
template <class E>
bool TryParseEnum(std::string_view name, E& value) {
    static_assert(std::is_enum_v<E>);
    std::int64_t v = 0;
    if (!TypeOf<E>().TryParseEnum(name, v)) return false;
    value = static_cast<E>(static_cast<std::underlying_type_t<E>>(v));
    return true;
}

}  // namespace reflect
