/*
 * Fills a record recursively, choosing a branch of Read at compile time from the field's type and
 * then checking the JSON value's kind at run time. Lists and nested records call Read again with a
 * longer path, so an error names the exact spot, such as Name.items[2]. Fields are assigned as
 * they are reached, so a throw can leave a record partly filled; SettingsScriptable reads into a
 * separate record and drops it on failure.
 */
#pragma once
// Reads a settings record's fields from JSON by field name. Records describe their fields with
// BOOST_DESCRIBE_CLASS (private ones included); supported field types are bool, integers,
// floats, std::string, enums described with BOOST_DESCRIBE_ENUM (by value name), std::vector of
// these and nested described records. A key the record lacks is ignored; a field the text lacks
// keeps its default. Any mismatch throws SettingsFormatError naming the field.
#include "platform/engine/Json/JsonInput.h"
#include "toolkit/core/Settings/SettingsFormatError.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace KestruneTools::SettingsJson {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
void Read(const nlohmann::json& j, T& out, const std::string& path);

inline std::string KindName(const nlohmann::json& j) { return j.type_name(); }

template <class T>
void Read(const nlohmann::json& j, T& out, const std::string& path) {
    using namespace boost::describe;
    // bool must come before the integer branch, because std::is_integral_v is true for it as well.
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) throw SettingsFormatError(path + ": expected true or false, found " + KindName(j));
        out = j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        // 3.0 is parsed as a float, so it is refused here even though its value is whole.
        if (!j.is_number_integer()) throw SettingsFormatError(path + ": expected a whole number, found " + KindName(j));
        bool inRange = false;
        // The two storage kinds are compared in their own signedness: 300 for a uint8_t fails 300
        // <= 255, and -1 for an unsigned field fails v >= 0.
        if (j.is_number_unsigned()) {
            const auto v = j.get<std::uint64_t>();
            inRange = v <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        } else {
            const auto v = j.get<std::int64_t>();
            inRange = std::is_signed_v<T> ? (v >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                                             v <= static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                                          : v >= 0;
        }
        if (!inRange) throw SettingsFormatError(path + ": " + engine::JsonInput::Excerpt(j) + " is out of range");
        out = j.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) throw SettingsFormatError(path + ": expected a number, found " + KindName(j));
        const double v = j.get<double>();
        // Written as a negation so that NaN fails as well; 1e39 is refused for a float before the
        // narrowing cast.
        if (!(std::abs(v) <= static_cast<double>(std::numeric_limits<T>::max())))
            throw SettingsFormatError(path + ": " + engine::JsonInput::Excerpt(j) + " is out of range");
        out = static_cast<T>(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        // null empties a text; the other branches refuse it.
        if (j.is_null()) out.clear();
        else if (j.is_string()) out = j.get<std::string>();
        else throw SettingsFormatError(path + ": expected a text, found " + KindName(j));
    } else if constexpr (std::is_enum_v<T>) {
        if (!j.is_string()) throw SettingsFormatError(path + ": expected a value name, found " + KindName(j));
        const auto& name = j.get_ref<const std::string&>();
        if (!enum_from_string(name.c_str(), out))
            throw SettingsFormatError(path + ": \"" + engine::JsonInput::ExcerptText(name) + "\" is not a value name");
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) throw SettingsFormatError(path + ": expected a list, found " + KindName(j));
        // Built aside, so the list replaces the default instead of adding to it, and out stays
        // untouched if an item fails.
        T items;
        for (std::size_t i = 0; i < j.size(); ++i) {
            // Value-initialised, so a nested record starts from its defaults for the keys it
            // lacks.
            typename T::value_type item{};
            Read(j[i], item, path + "[" + std::to_string(i) + "]");
            items.push_back(std::move(item));
        }
        out = std::move(items);
    } else {
        static_assert(has_describe_members<T>::value, "describe the record's fields with BOOST_DESCRIBE_CLASS");
        if (!j.is_object()) throw SettingsFormatError(path + ": expected an object, found " + KindName(j));
        // The loop runs over the described fields, base-class ones included, and not over the JSON
        // keys.
        boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited>>([&](auto d) {
            if (auto it = j.find(d.name); it != j.end()) Read(*it, out.*d.pointer, path + "." + d.name);
        });
    }
}

}  // namespace KestruneTools::SettingsJson
