/*
 * Converts the preference map to JSON text and back, keeping no state between calls. Reading goes
 * from text to a JSON document to typed values and is all or nothing: the first entry that does
 * not fit throws, and the partly filled map is dropped with it. Parse picks the check for a value
 * by its kind name, and Serialize writes the same kind names.
 */
#include "platform/engine/Prefs/PlayerPrefsFile.h"

#include "platform/engine/Json/JsonInput.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

// JSON has no number for NaN or infinity, and nlohmann::json would dump one as null, which
// FloatFromJson refuses; the three texts carry them instead.
nlohmann::json FloatToJson(float v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    // Widening to double is exact, so reading back gives the same float: 0.1f is written as
    // 0.10000000149011612 and narrows to 0.1f again.
    return static_cast<double>(v);
}

float FloatFromJson(const nlohmann::json& j) {
    if (j.is_number()) {
        const double v = j.get<double>();
        // The negated comparison also catches a NaN, which would slip past a plain "greater than
        // max" test.
        if (!(std::abs(v) <= std::numeric_limits<float>::max()))
            throw std::runtime_error("a float value is out of the float range");
        return static_cast<float>(v);
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "nan") return std::numeric_limits<float>::quiet_NaN();
        if (s == "inf") return std::numeric_limits<float>::infinity();
        if (s == "-inf") return -std::numeric_limits<float>::infinity();
    }
    throw std::runtime_error("a float value is neither a number nor nan/inf/-inf");
}

// An integer entry as 32 bits. Unsigned JSON numbers are compared as unsigned: read as signed,
// those above the signed 64-bit range would wrap to negative numbers that look in range.
std::int32_t IntFromJson(const nlohmann::json& v, const std::string& key) {
    // True for signed and unsigned numbers alike; 1.0 is a floating-point number to the parser and
    // is refused.
    if (!v.is_number_integer())
        throw std::runtime_error("entry \"" + JsonInput::ExcerptText(key) + "\" is not an integer");
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // 3000000000 is parsed as unsigned and fails against 2147483647; -3000000000 takes the signed
    // branch and fails against kMin.
    const bool inRange = v.is_number_unsigned() ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax)
                                                : v.get<std::int64_t>() >= kMin && v.get<std::int64_t>() <= kMax;
    if (!inRange)
        throw std::runtime_error("entry \"" + JsonInput::ExcerptText(key) + "\" is out of the int range");
    return static_cast<std::int32_t>(v.get<std::int64_t>());
}

}  // namespace

PlayerPrefsFile::Values PlayerPrefsFile::Parse(std::string_view text) {
    const nlohmann::json doc = JsonInput::Parse(text);
    if (!doc.is_object()) throw std::runtime_error("the top level is not an object");
    Values out;
    for (auto member = doc.begin(); member != doc.end(); ++member) {
        const std::string& key = member.key();
        const nlohmann::json& entry = member.value();
        // The size check comes before begin() is read below, so there is exactly one kind to look
        // at.
        if (!entry.is_object() || entry.size() != 1)
            throw std::runtime_error("entry \"" + JsonInput::ExcerptText(key) + "\" is not an object with one kind");
        const auto only = entry.begin();
        const std::string& kind = only.key();
        const nlohmann::json& v = only.value();
        if (kind == "int") {
            out.emplace(key, IntFromJson(v, key));
        } else if (kind == "float") {
            out.emplace(key, FloatFromJson(v));
        } else if (kind == "string") {
            if (!v.is_string()) throw std::runtime_error("entry \"" + JsonInput::ExcerptText(key) + "\" is not a string");
            out.emplace(key, v.get<std::string>());
        } else {
            throw std::runtime_error("entry \"" + JsonInput::ExcerptText(key) + "\" has the unknown kind \"" +
                                     JsonInput::ExcerptText(kind) + "\"");
        }
    }
    return out;
}

std::string PlayerPrefsFile::Serialize(const Values& values) {
    // Made an object explicitly, so that an empty map is written as {} and not as null, which
    // Parse would refuse.
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    for (const auto& [key, v] : values) {
        nlohmann::ordered_json entry;
        if (const auto* i = std::get_if<std::int32_t>(&v)) entry["int"] = *i;
        else if (const auto* f = std::get_if<float>(&v)) entry["float"] = FloatToJson(*f);
        else entry["string"] = std::get<std::string>(v);
        doc[key] = std::move(entry);
    }
    return doc.dump(1, '\t') + "\n";
}

}  // namespace engine
