/*
 * Turns a stored chain of member steps into a live object, or into a read or write of the value at
 * its end. Resolve follows the whole chain through fields and list elements, while ReadValue and
 * WriteValue stop at the object that owns the last member and then go through the field, property
 * or element itself. Failures along the way come back as an empty result or false, and standard
 * exceptions in reading or writing are logged and treated the same way.
 */
#include "toolkit/DebugTools/Config/ConfigMemberPath.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/ComponentTypes.h"

#include <exception>

namespace KestruneTools {
namespace {

using Place = ConfigMemberPath::Place;
using Step = ConfigMemberPath::Step;

// The list at `address` (of type `listType`) and its element `index`, checked.
bool Element(void* address, const reflect::TypeInfo& listType, std::size_t index, Place& out) {
    const auto& ops = listType.Ops();
    if (!listType.IsList() || !ops.listSize || !ops.listAt || !listType.ElementType()) return false;
    // Valid indices run from 0 to size - 1: with three elements, index 2 passes and index 3 is
    // refused.
    if (index >= ops.listSize(address)) return false;
    out.object = ops.listAt(address, index);
    out.type = listType.ElementType();
    return out.object != nullptr;
}

// Moves `at` through one field step.
bool Advance(Place& at, const Step& s) {
    // A property step has no field and fails here, which is why a property can only be the last
    // step of a path.
    if (!s.field || !s.owner) return false;
    // The member may be declared in a base class, whose part can lie at another address than the
    // whole object, so the pointer is converted before the field's address is taken from it.
    void* owner = at.type->CastTo(at.object, *s.owner);
    if (!owner) return false;
    void* address = s.field->Address(owner);
    if (!s.index) {
        at = {address, &s.field->Type()};
        return true;
    }
    return Element(address, s.field->Type(), *s.index, at);
}

// std::vector<bool> packs its elements as bits, so there is no bool to point at and Element cannot
// serve it; reads and writes handle it separately.
bool IsBoolList(const reflect::TypeInfo& t) { return &t == &reflect::TypeOf<std::vector<bool>>(); }

}  // namespace

std::optional<Place> ConfigMemberPath::Root(BalanceSettingsBase& config) {
    const engine::ComponentType* ct = engine::ComponentTypes::Of(config);
    if (!ct || !ct->type || !ct->self) return std::nullopt;
    return Place{ct->self(config), ct->type};
}

std::optional<Place> ConfigMemberPath::Resolve() const {
    BalanceSettingsBase* config = config_.get();
    if (!config) return std::nullopt;
    std::optional<Place> at = Root(*config);
    if (!at) return std::nullopt;
    for (const Step& s : steps_)
        if (!Advance(*at, s)) return std::nullopt;
    return at;
}

std::optional<Place> ConfigMemberPath::ResolveOwnerOfLast() const {
    BalanceSettingsBase* config = config_.get();
    if (!config || steps_.empty()) return std::nullopt;
    std::optional<Place> at = Root(*config);
    if (!at) return std::nullopt;
    // Leaves the last step out. For the steps a, b[2], c it moves through a and b[2], and the
    // result is the object that holds c.
    for (std::size_t i = 0; i + 1 < steps_.size(); ++i)
        if (!Advance(*at, steps_[i])) return std::nullopt;
    const Step& last = steps_.back();
    if (!last.owner) return std::nullopt;
    void* owner = at->type->CastTo(at->object, *last.owner);
    if (!owner) return std::nullopt;
    return Place{owner, last.owner};
}

reflect::Value ConfigMemberPath::ReadValue() const {
    try {
        const std::optional<Place> owner = ResolveOwnerOfLast();
        if (!owner) return {};
        const Step& last = steps_.back();
        if (last.property) {
            // An index is not supported on a property, so such a path reads as empty.
            if (last.index || !last.property->CanRead()) return {};
            return last.property->Get(owner->object);
        }
        if (!last.field) return {};
        void* address = last.field->Address(owner->object);
        const reflect::TypeInfo& type = last.field->Type();
        // The caller gets a copy, which stays valid if the config changes or is destroyed
        // afterwards.
        if (!last.index) return reflect::Value::CopyOf(type, address);
        if (IsBoolList(type)) {
            const auto& list = *static_cast<const std::vector<bool>*>(address);
            if (*last.index >= list.size()) return {};
            return reflect::Value::From<bool>(list[*last.index]);
        }
        Place element;
        if (!Element(address, type, *last.index, element)) return {};
        return reflect::Value::CopyOf(*element.type, element.object);
    } catch (const std::exception& e) {
        engine::Log::Error("config editor: cannot read a value: {0}", e.what());
        return {};
    }
}

bool ConfigMemberPath::WriteValue(const reflect::Value& value) const {
    try {
        const std::optional<Place> owner = ResolveOwnerOfLast();
        if (!owner || value.Empty()) return false;
        const Step& last = steps_.back();
        if (last.property) {
            // The type must match exactly and nothing is converted: an int value offered to a
            // float property is refused.
            if (last.index || !last.property->CanWrite() || value.Type() != &last.property->Type()) return false;
            last.property->Set(owner->object, value);
            return true;
        }
        if (!last.field) return false;
        void* address = last.field->Address(owner->object);
        const reflect::TypeInfo& type = last.field->Type();
        if (!last.index) {
            if (value.Type() != &type) return false;
            last.field->Set(owner->object, value);
            return true;
        }
        if (IsBoolList(type)) {
            auto& list = *static_cast<std::vector<bool>*>(address);
            const bool* b = value.TryAs<bool>();
            if (!b || *last.index >= list.size()) return false;
            // Assigns through the vector's proxy, which changes just this one bit.
            list[*last.index] = *b;
            return true;
        }
        Place element;
        if (!Element(address, type, *last.index, element)) return false;
        // Checked before assigning, because assign receives untyped pointers and some element
        // types may have no assign operation.
        if (value.Type() != element.type || !element.type->Ops().assign) return false;
        element.type->Ops().assign(element.object, value.Data());
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("config editor: cannot write a value: {0}", e.what());
        return false;
    }
}

}  // namespace KestruneTools
