/*
 * Implements the field map as a flat list of named values, together with the diagnostic texts of a
 * value. Lookups scan the list from the front, and Set, Add and Remove keep each name unique while
 * preserving insertion order. Maps nest through UnversionedValue, so copying, comparing and
 * printing a map recurse into the records it holds.
 */
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/FieldMap.h"

#include <fmt/format.h>

namespace KestruneTools::ECSGame {

// Defaulted here rather than in the class, because FieldEntry is still incomplete where the header
// declares these members and a vector of it needs the full type.
FieldMap::FieldMap() = default;
FieldMap::FieldMap(const FieldMap&) = default;
FieldMap::FieldMap(FieldMap&&) noexcept = default;
FieldMap& FieldMap::operator=(const FieldMap&) = default;
FieldMap& FieldMap::operator=(FieldMap&&) noexcept = default;
FieldMap::~FieldMap() = default;

const UnversionedValue* FieldMap::Find(std::string_view name) const {
    for (const auto& e : entries_)
        if (e.name == name) return &e.value;
    return nullptr;
}

// The pointer leads into the entry vector. An Add, a Remove or a Set that appends can invalidate
// it, so copy the value before changing the map.
UnversionedValue* FieldMap::Find(std::string_view name) {
    for (auto& e : entries_)
        if (e.name == name) return &e.value;
    return nullptr;
}

void FieldMap::Set(std::string_view name, UnversionedValue value) {
    if (auto* v = Find(name)) {
        *v = std::move(value);
        return;
    }
    // Reached only when the name is new, which keeps names unique; code that appends through
    // Entries() must keep that rule itself.
    entries_.push_back(FieldEntry{std::string(name), std::move(value)});
}

bool FieldMap::Add(std::string_view name, UnversionedValue value) {
    if (Contains(name)) return false;
    entries_.push_back(FieldEntry{std::string(name), std::move(value)});
    return true;
}

bool FieldMap::Remove(std::string_view name) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->name == name) {
            entries_.erase(it);
            return true;
        }
    }
    return false;
}

// Entry order carries no meaning: equal maps hold the same names with equal values.
bool operator==(const FieldMap& a, const FieldMap& b) {
    if (a.entries_.size() != b.entries_.size()) return false;
    // With unique names and equal sizes, finding each entry of a in b is enough; b cannot hold an
    // extra one. A floating-point NaN makes a map unequal even to its own copy.
    for (const auto& e : a.entries_) {
        const UnversionedValue* other = b.Find(e.name);
        if (!other || !(*other == e.value)) return false;
    }
    return true;
}

std::string UnversionedValue::KindFullName() const {
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool) const { return "System.Boolean"; }
        std::string operator()(std::uint8_t) const { return "System.Byte"; }
        std::string operator()(char16_t) const { return "System.Char"; }
        std::string operator()(const Decimal&) const { return "System.Decimal"; }
        std::string operator()(double) const { return "System.Double"; }
        std::string operator()(float) const { return "System.Single"; }
        std::string operator()(std::int32_t) const { return "System.Int32"; }
        std::string operator()(std::int64_t) const { return "System.Int64"; }
        std::string operator()(const std::string&) const { return "System.String"; }
        std::string operator()(const FieldMap&) const {
            return "System.Collections.Generic.Dictionary`2[System.String,System.Object]";
        }
    };
    // Each alternative has its own overload, so a new kind in the variant needs one both here and
    // in ToText.
    return std::visit(Visitor{}, Base());
}

std::string UnversionedValue::ToText() const {
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(std::uint8_t v) const { return fmt::format("{}", v); }
        std::string operator()(char16_t v) const {
            return fmt::format("\\u{:04X}", static_cast<unsigned>(v));
        }
        std::string operator()(const Decimal& v) const {
            return fmt::format("decimal({}, {}, {}, {})", v.lo, v.mid, v.hi, v.flags);
        }
        std::string operator()(double v) const { return fmt::format("{}", v); }
        std::string operator()(float v) const { return fmt::format("{}", v); }
        std::string operator()(std::int32_t v) const { return fmt::format("{}", v); }
        std::string operator()(std::int64_t v) const { return fmt::format("{}", v); }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(const FieldMap& m) const {
            std::string out = "{";
            bool first = true;
            for (const auto& e : m.Entries()) {
                // The first entry gets a space and later ones a comma, giving "{ a:1, b:2 }"; an
                // empty map prints "{ }".
                out += first ? " " : ", ";
                first = false;
                out += e.name + ":" + e.value.ToText();
            }
            return out + " }";
        }
    };
    return std::visit(Visitor{}, Base());
}

}  // namespace KestruneTools::ECSGame
