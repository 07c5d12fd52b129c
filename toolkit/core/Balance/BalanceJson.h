#pragma once
// The JSON form of a balance config's tuning fields: one member per field described with
// BOOST_DESCRIBE_CLASS, in declaration order. Numbers, bools and texts are JSON values, enums
// their integer values, std::vector lists arrays, colours, vectors and nested described records
// objects. Fields that refer to other objects (engine::Ref, pointers) are written as null and
// left as they are on reading: a reference has no text form that outlives the run.
//
// Messages about a member that does not fit quote a short excerpt of its value (JsonInput).
//
// Reading is in two passes so that a bad text changes nothing: Check reads every member into a
// copy and throws BalanceImportError on the first member that does not fit; Apply then writes.
#include "platform/engine/Json/JsonInput.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/render/Color.h"
#include "toolkit/core/Balance/BalanceImportError.h"

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace KestruneTools::BalanceJson {

using Json = nlohmann::ordered_json;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsReference : std::is_pointer<T> {};
template <class T>
struct IsReference<engine::Ref<T>> : std::true_type {};
template <class T>
struct IsReference<std::shared_ptr<T>> : std::true_type {};

template <class T>
Json Write(const T& value);
template <class T>
void Read(const Json& j, T& out, const std::string& path);

// Every described field of `object` (private and inherited described bases included).
template <class T>
Json WriteFields(const T& object) {
    using namespace boost::describe;
    static_assert(has_describe_members<T>::value, "describe the config's tuning fields with BOOST_DESCRIBE_CLASS");
    Json j = Json::object();
    boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited>>(
        [&](auto d) { j[d.name] = Write(object.*d.pointer); });
    return j;
}

namespace detail {
template <bool Apply, class Obj>
void ReadFieldsImpl(const Json& j, Obj& object, const std::string& path) {
    using namespace boost::describe;
    using T = std::remove_const_t<Obj>;
    static_assert(has_describe_members<T>::value, "describe the config's tuning fields with BOOST_DESCRIBE_CLASS");
    if (!j.is_object()) throw BalanceImportError(path + ": expected an object, found " + engine::JsonInput::Excerpt(j));
    boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited>>([&](auto d) {
        using F = std::remove_cvref_t<decltype(object.*d.pointer)>;
        if constexpr (!IsReference<F>::value) {
            auto it = j.find(d.name);
            if (it == j.end()) return;
            F value = object.*d.pointer;
            Read(*it, value, path + "." + d.name);
            if constexpr (Apply) object.*d.pointer = std::move(value);
        }
    });
}
}  // namespace detail

// Throws BalanceImportError at the first member of `j` that does not fit its field of T.
template <class T>
void CheckFields(const Json& j, const T& object, const std::string& path) {
    detail::ReadFieldsImpl<false>(j, object, path);
}
// Sets every field of T that `j` names; fields it lacks keep their values, other members are
// ignored.
template <class T>
void ReadFields(const Json& j, T& object, const std::string& path) {
    detail::ReadFieldsImpl<true>(j, object, path);
}

template <class T>
Json Write(const T& value) {
    if constexpr (IsReference<T>::value) {
        return nullptr;
    } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (IsVector<T>::value) {
        Json a = Json::array();
        for (const auto& item : value) a.push_back(Write(item));
        return a;
    } else if constexpr (std::is_same_v<T, render::Color>) {
        return Json{{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}};
    } else if constexpr (std::is_same_v<T, glm::vec2>) {
        return Json{{"x", value.x}, {"y", value.y}};
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        return Json{{"x", value.x}, {"y", value.y}, {"z", value.z}};
    } else {
        return WriteFields(value);
    }
}

template <class T>
void ReadInteger(const Json& j, T& out, const std::string& path) {
    if (!j.is_number_integer()) throw BalanceImportError(path + ": expected a whole number, found " + engine::JsonInput::Excerpt(j));
    bool inRange;
    if (j.is_number_unsigned()) {
        inRange = j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    } else {
        const auto v = j.get<std::int64_t>();
        if constexpr (std::is_signed_v<T>)
            inRange = v >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                      v <= static_cast<std::int64_t>(std::numeric_limits<T>::max());
        else
            inRange = v >= 0 && static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    }
    if (!inRange) throw BalanceImportError(path + ": " + engine::JsonInput::Excerpt(j) + " is out of range");
    out = j.get<T>();
}

template <class T>
void Read(const Json& j, T& out, const std::string& path) {
    if constexpr (IsReference<T>::value) {
        // kept as it is
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) throw BalanceImportError(path + ": expected true or false, found " + engine::JsonInput::Excerpt(j));
        out = j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        ReadInteger(j, out, path);
    } else if constexpr (std::is_floating_point_v<T>) {
        // JSON has no NaN or infinity; the writer puts null for them.
        if (j.is_null()) out = std::numeric_limits<T>::quiet_NaN();
        else if (j.is_number()) out = static_cast<T>(j.get<double>());
        else throw BalanceImportError(path + ": expected a number, found " + engine::JsonInput::Excerpt(j));
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) throw BalanceImportError(path + ": expected a text, found " + engine::JsonInput::Excerpt(j));
        out = j.get<std::string>();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        ReadInteger(j, raw, path);
        out = static_cast<T>(raw);
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) throw BalanceImportError(path + ": expected a list, found " + engine::JsonInput::Excerpt(j));
        T items;
        items.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            // Elements already there keep their references; new ones start from the default.
            typename T::value_type item = i < out.size() ? out[i] : typename T::value_type{};
            Read(j[i], item, path + "[" + std::to_string(i) + "]");
            items.push_back(std::move(item));
        }
        out = std::move(items);
    } else if constexpr (std::is_same_v<T, render::Color>) {
        if (!j.is_object()) throw BalanceImportError(path + ": expected a colour object, found " + engine::JsonInput::Excerpt(j));
        for (auto [key, channel] : {std::pair{"r", &out.r}, {"g", &out.g}, {"b", &out.b}, {"a", &out.a}})
            if (auto it = j.find(key); it != j.end()) Read(*it, *channel, path + "." + key);
    } else if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3>) {
        if (!j.is_object()) throw BalanceImportError(path + ": expected a vector object, found " + engine::JsonInput::Excerpt(j));
        const char* names[] = {"x", "y", "z"};
        for (int i = 0; i < T::length(); ++i)
            if (auto it = j.find(names[i]); it != j.end()) Read(*it, out[i], path + "." + names[i]);
    } else {
        ReadFields(j, out, path);
    }
}

}  // namespace KestruneTools::BalanceJson
