#pragma once
// Where a config editor's value lives: the config, then a chain of members from it (each a
// field or, last only, a property), each optionally followed by a list index. The path is
// resolved again on every read and write, with every index checked against the list's current
// length, so an editor never holds an address into a config: an import that replaces or
// shortens a list leaves the editor reading nothing and writing nowhere until it is rebuilt,
// and a destroyed config reads as nothing.
#include "platform/engine/Scene/Ref.h"
#include "platform/reflect/TypeOf.h"
#include "platform/reflect/Value.h"
#include "toolkit/core/Balance/BalanceSettingsBase.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace KestruneTools {

class ConfigMemberPath {
public:
    struct Step {
        const reflect::TypeInfo* owner = nullptr;  // the class that declares the member
        const reflect::Field* field = nullptr;     // or
        const reflect::Property* property = nullptr;
        std::optional<std::size_t> index;           // an element of the member's list
    };

    ConfigMemberPath() = default;
    explicit ConfigMemberPath(BalanceSettingsBase& config) : config_(&config) {}

    ConfigMemberPath With(Step step) const {
        ConfigMemberPath p = *this;
        p.steps_.push_back(step);
        return p;
    }
    // This path with its last step's list element `index`.
    ConfigMemberPath WithIndex(std::size_t index) const {
        ConfigMemberPath p = *this;
        if (!p.steps_.empty()) p.steps_.back().index = index;
        return p;
    }
    const std::vector<Step>& steps() const { return steps_; }

    // The object the path ends at and its type; none when it cannot be reached now (the
    // config is gone, an index is past its list's end, the last step is a property).
    struct Place {
        void* object = nullptr;
        const reflect::TypeInfo* type = nullptr;
    };
    std::optional<Place> Resolve() const;

    // Typed access to the value at the path (T is its exact type); none / false when it cannot
    // be reached now.
    template <class T>
    std::optional<T> Read() const;
    template <class T>
    bool Write(const T& value) const;

    // The config and its registered class, as the start of every path.
    static std::optional<Place> Root(BalanceSettingsBase& config);

    // A copy of the value at the path; empty when it cannot be reached now.
    reflect::Value ReadValue() const;
    // False when it cannot be reached now or the value is not of the member's type.
    bool WriteValue(const reflect::Value& value) const;

private:
    // Resolves every step but the last; the last one's owner object.
    std::optional<Place> ResolveOwnerOfLast() const;

    engine::Ref<BalanceSettingsBase> config_;
    std::vector<Step> steps_;
};

template <class T>
std::optional<T> ConfigMemberPath::Read() const {
    reflect::Value v = ReadValue();
    if (const T* typed = v.TryAs<T>()) return *typed;
    return std::nullopt;
}

template <class T>
bool ConfigMemberPath::Write(const T& value) const {
    return WriteValue(reflect::Value::From<T>(value));
}

}  // namespace KestruneTools
