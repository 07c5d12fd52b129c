#pragma once
// The version-independent value of a saved record: a map from field name to value, where a
// value is another field map (a nested record), a text (an enum value name) or one scalar of
// the eight saved primitive kinds. Entries keep their insertion order; the file writer follows
// the schema's field order, never this one.
#include "toolkit/core/Serialization/Decimal.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace KestruneTools::ECSGame {

struct FieldEntry;
class UnversionedValue;

class FieldMap {
public:
    FieldMap();
    FieldMap(const FieldMap&);
    FieldMap(FieldMap&&) noexcept;
    FieldMap& operator=(const FieldMap&);
    FieldMap& operator=(FieldMap&&) noexcept;
    ~FieldMap();

    std::size_t Size() const;
    bool Empty() const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

    // Pointer to the value stored under name, or nullptr.
    const UnversionedValue* Find(std::string_view name) const;
    UnversionedValue* Find(std::string_view name);

    // Sets the entry (replacing a value of that name, else appending it).
    void Set(std::string_view name, UnversionedValue value);
    // Appends; false (and nothing changes) when the name is already there.
    bool Add(std::string_view name, UnversionedValue value);
    // Removes the entry; false when there was none.
    bool Remove(std::string_view name);

    const std::vector<FieldEntry>& Entries() const { return entries_; }
    std::vector<FieldEntry>& Entries() { return entries_; }

    // Equal when both hold the same field names with equal values, in any order.
    friend bool operator==(const FieldMap& a, const FieldMap& b);

private:
    std::vector<FieldEntry> entries_;
};

// One saved value. Empty (`IsNone`) stands for an absent value.
using UnversionedVariant = std::variant<std::monostate, bool, std::uint8_t, char16_t, Decimal,
                                        double, float, std::int32_t, std::int64_t, std::string,
                                        FieldMap>;

class UnversionedValue : public UnversionedVariant {
public:
    using UnversionedVariant::UnversionedVariant;
    using UnversionedVariant::operator=;
    UnversionedValue() = default;

    bool IsNone() const { return std::holds_alternative<std::monostate>(*this); }
    template <class T> bool Is() const { return std::holds_alternative<T>(*this); }
    template <class T> const T* Get() const { return std::get_if<T>(this); }
    template <class T> T* Get() { return std::get_if<T>(this); }

    const UnversionedVariant& Base() const { return *this; }

    // Full name of the kind this value holds ("System.Int32", "System.String" for a text,
    // "Dictionary" for a field map, "null" when absent): used in verification reports.
    std::string KindFullName() const;
    // Diagnostic text of the value.
    std::string ToText() const;

    friend bool operator==(const UnversionedValue& a, const UnversionedValue& b) {
        return a.Base() == b.Base();
    }
};

struct FieldEntry {
    std::string name;
    UnversionedValue value;
    friend bool operator==(const FieldEntry&, const FieldEntry&) = default;
};

inline std::size_t FieldMap::Size() const { return entries_.size(); }
inline bool FieldMap::Empty() const { return entries_.empty(); }

}  // namespace KestruneTools::ECSGame
