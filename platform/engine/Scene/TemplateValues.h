#pragma once
// Field values in templates and data resources as JSON, through the type registry: bool and
// numbers, text, enums (by value name; a number is accepted on reading), glm vectors and
// quaternions as number arrays, std::vector as arrays, described records as objects of their
// fields by name, Ref<T> fields as references and resource fields as {"resource": name}
// (ComponentTypes). Reading logs every problem, prefixed with `where`, and leaves the value
// concerned as it was.
#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/engine/Scene/Template.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

class TemplateValues {
public:
    // Called for a reference value (anything but null) met while reading; the slot stays
    // valid until the read object is destroyed.
    using RefReader = std::function<void(void* slot, const RefFieldType& ops, const Json& value, const std::string& where)>;
    // The description of a reference (null for an empty one).
    using RefWriter = std::function<Json(const RefFieldType& ops, Object* target)>;

    // False when anything was logged. Without `refs`, reference values are errors.
    static bool Read(const Json& value, const reflect::TypeInfo& type, void* slot, const std::string& where,
                     const RefReader& refs = {});
    // An object of fields by name into `object` (of `type`); fields of registered base classes
    // are found too. A key naming no field is logged and skipped.
    static bool ReadFields(const Json& fields, const reflect::TypeInfo& type, void* object, const std::string& where,
                           const RefReader& refs = {});

    // None for a type with no JSON form (raw pointers, callbacks, undescribed classes).
    static std::optional<Json> Write(const reflect::TypeInfo& type, const void* slot, const RefWriter& refs = {});
    // Every field with a JSON form, base classes' first, in declaration order.
    static Json WriteFields(const reflect::TypeInfo& type, const void* object, const RefWriter& refs = {});
};

}  // namespace engine
