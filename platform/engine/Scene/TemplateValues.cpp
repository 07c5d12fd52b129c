/*
 * Converts values between JSON and raw memory slots whose types are described by reflection. Read
 * and Write try the same cases in the same order: object reference, resource, number, vector, then
 * the kind of the type, calling themselves for list elements and for fields. Object references are
 * left to the callbacks passed in, as their meaning depends on the tree being read or written.
 * Read logs a problem with its place and returns false; Write returns nothing for a value it
 * cannot express, and WriteFields then omits that field.
 */
#include "platform/engine/Scene/TemplateValues.h"

#include "platform/base/Log.h"
#include "platform/engine/Json/JsonInput.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

using reflect::TypeInfo;
using reflect::TypeKind;

// Logs and returns false, so a reader can report and fail in one return statement.
bool Fail(const std::string& where, const std::string& what) {
    Log::Error("{0}: {1}", where, what);
    return false;
}

std::string Kind(const Json& j) { return j.type_name(); }

template <class N>
bool ReadNumber(const Json& j, void* slot, const std::string& where) {
    // bool must be tested first because it also counts as an integral type.
    if constexpr (std::is_same_v<N, bool>) {
        if (!j.is_boolean()) return Fail(where, "expected true or false, found " + Kind(j));
        *static_cast<bool*>(slot) = j.get<bool>();
    } else if constexpr (std::is_integral_v<N>) {
        // A number written with a fraction, even 3.0, is stored as floating point and is refused
        // for whole-number fields.
        if (!j.is_number_integer()) return Fail(where, "expected a whole number, found " + JsonInput::Excerpt(j));
        bool inRange;
        // Unsigned JSON values can exceed the int64 range, so they are compared as uint64. For a
        // std::uint8_t field, 300 is above 255 and is refused.
        if (j.is_number_unsigned()) {
            inRange = j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<N>::max());
        } else {
            // Only signed JSON values get here. An unsigned field refuses -1 by the sign test,
            // before the cast to uint64 would turn it into a huge number.
            const auto v = j.get<std::int64_t>();
            if constexpr (std::is_signed_v<N>)
                inRange = v >= static_cast<std::int64_t>(std::numeric_limits<N>::min()) &&
                          v <= static_cast<std::int64_t>(std::numeric_limits<N>::max());
            else
                inRange = v >= 0 && static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(std::numeric_limits<N>::max());
        }
        if (!inRange) return Fail(where, JsonInput::Excerpt(j) + " is out of range");
        *static_cast<N*>(slot) = j.get<N>();
    } else {
        if (!j.is_number()) return Fail(where, "expected a number, found " + Kind(j));
        const double v = j.get<double>();
        // Tested in double before the cast, since casting a value beyond the target's range is
        // undefined: 1e39 is too large for float. The negated form also refuses NaN, for which
        // each comparison is false.
        if (!(std::abs(v) <= static_cast<double>(std::numeric_limits<N>::max())))
            return Fail(where, JsonInput::Excerpt(j) + " is out of range");
        *static_cast<N*>(slot) = static_cast<N>(v);
    }
    return true;
}

template <class N>
Json WriteNumber(const void* slot) {
    if constexpr (std::is_floating_point_v<N>) {
        const N v = *static_cast<const N*>(slot);
        if (!std::isfinite(v)) return nullptr;  // JSON has no form for it; reads back as an error
        return v;
    } else {
        // A bool becomes true or false, and a char16_t its numeric code, which ReadNumber accepts
        // back.
        return *static_cast<const N*>(slot);
    }
}

// One row per number type, pairing its TypeInfo with the matching instances of ReadNumber and
// WriteNumber.
struct NumberOps {
    const TypeInfo* type;
    bool (*read)(const Json&, void*, const std::string&);
    Json (*write)(const void*);
};

template <class... N>
std::vector<NumberOps> MakeNumberOps() {
    return {NumberOps{&reflect::TypeOf<N>(), &ReadNumber<N>, &WriteNumber<N>}...};
}

const NumberOps* FindNumber(const TypeInfo& t) {
    // Built on the first call and then shared. Rows are matched by address, which relies on TypeOf
    // giving the same TypeInfo object for a type each time.
    static const std::vector<NumberOps> ops =
        MakeNumberOps<bool, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t,
                      std::int64_t, std::uint64_t, float, double, char16_t>();
    for (const auto& o : ops)
        if (o.type == &t) return &o;
    return nullptr;
}

// glm vectors and quaternions: arrays of floats (a quaternion as x, y, z, w).
struct VectorOps {
    const TypeInfo* type;
    int size;
    // Address of x; VecGet and VecSet index the other components from it, except for quaternions.
    float* (*at)(void*);
    bool quat;
};

const VectorOps* FindVector(const TypeInfo& t) {
    static const VectorOps ops[] = {
        {&reflect::TypeOf<glm::vec2>(), 2, [](void* p) { return &static_cast<glm::vec2*>(p)->x; }, false},
        {&reflect::TypeOf<glm::vec3>(), 3, [](void* p) { return &static_cast<glm::vec3*>(p)->x; }, false},
        {&reflect::TypeOf<glm::vec4>(), 4, [](void* p) { return &static_cast<glm::vec4*>(p)->x; }, false},
        {&reflect::TypeOf<glm::quat>(), 4, [](void* p) { return &static_cast<glm::quat*>(p)->x; }, true},
    };
    for (const auto& o : ops)
        if (o.type == &t) return &o;
    return nullptr;
}

float VecGet(const VectorOps& v, void* p, int i) {
    if (v.quat) {
        // Members are picked by name because glm can be configured to store w before x, so
        // indexing from x would not be reliable.
        auto* q = static_cast<glm::quat*>(p);
        return i == 0 ? q->x : i == 1 ? q->y : i == 2 ? q->z : q->w;
    }
    return v.at(p)[i];
}

void VecSet(const VectorOps& v, void* p, int i, float value) {
    if (v.quat) {
        auto* q = static_cast<glm::quat*>(p);
        (i == 0 ? q->x : i == 1 ? q->y : i == 2 ? q->z : q->w) = value;
    } else {
        v.at(p)[i] = value;
    }
}

// True when the type or a base, however far up, has a field. Bases are skipped by the same test as
// in WriteFields, so a class that only inherits its fields still counts as an object with fields.
bool HasFields(const TypeInfo& t) {
    if (!t.Fields().empty()) return true;
    for (const auto& b : t.Bases())
        if (!b.isInterface && b.upcast && HasFields(*b.type)) return true;
    return false;
}

}  // namespace

// False means that something was logged, not that the slot is untouched: lists and objects keep
// the parts that could be read.
bool TemplateValues::Read(const Json& j, const TypeInfo& type, void* slot, const std::string& where,
                          const RefReader& refs) {
    if (const RefFieldType* ref = ComponentTypes::RefField(type)) {
        if (j.is_null()) {
            ref->set(slot, nullptr);
            return true;
        }
        if (!j.is_object() || !(j.contains("ref") || j.contains("external")))
            return Fail(where, "expected a reference ({\"ref\": path}) or null, found " + JsonInput::Excerpt(j));
        if (!refs) return Fail(where, "references to objects are only possible inside templates");
        // The callback receives the slot itself, so the slot's address matters to whoever resolves
        // the reference. True here says only that the JSON had the form of a reference.
        refs(slot, *ref, j, where);
        return true;
    }
    if (const ResourceFieldType* res = ComponentTypes::ResourceField(type)) {
        // Null is passed on as an empty name, matching Write, which gives null for a resource
        // without a name.
        if (j.is_null()) return res->load(slot, std::string());
        if (!j.is_object() || !j.contains("resource") || !j["resource"].is_string())
            return Fail(where, "expected {\"resource\": name} or null, found " + JsonInput::Excerpt(j));
        const auto& name = j["resource"].get_ref<const std::string&>();
        if (!res->load(slot, name)) return Fail(where, "no resource named \"" + JsonInput::ExcerptText(name) + "\"");
        return true;
    }
    if (const NumberOps* num = FindNumber(type)) return num->read(j, slot, where);
    if (const VectorOps* vec = FindVector(type)) {
        if (!j.is_array() || static_cast<int>(j.size()) != vec->size)
            return Fail(where, "expected " + std::to_string(vec->size) + " numbers, found " + JsonInput::Excerpt(j));
        // All numbers are checked before the first is stored, so a bad third component leaves the
        // whole vector as it was.
        for (int i = 0; i < vec->size; ++i)
            if (!j[static_cast<std::size_t>(i)].is_number() ||
                !(std::abs(j[static_cast<std::size_t>(i)].get<double>()) <= std::numeric_limits<float>::max()))
                return Fail(where, "expected numbers in the float range, found " + JsonInput::Excerpt(j));
        for (int i = 0; i < vec->size; ++i)
            VecSet(*vec, slot, i, static_cast<float>(j[static_cast<std::size_t>(i)].get<double>()));
        return true;
    }
    switch (type.Kind()) {
    case TypeKind::String:
        if (j.is_null()) static_cast<std::string*>(slot)->clear();
        else if (j.is_string()) *static_cast<std::string*>(slot) = j.get<std::string>();
        else return Fail(where, "expected a text, found " + Kind(j));
        return true;
    case TypeKind::Enum: {
        std::int64_t v = 0;
        // A whole number is turned into its text, 3 into "3", and parsed by the variant that
        // accepts numbers; a string must be a name. Any other JSON type leaves the text empty and
        // is refused below.
        const std::string text = j.is_string() ? j.get<std::string>() : j.is_number_integer() ? j.dump() : std::string();
        if (text.empty() || !(j.is_string() ? type.TryParseEnum(text, v) : type.TryParseEnumOrNumber(text, v)))
            return Fail(where, JsonInput::Excerpt(j) + " is no value of " + type.FullName());
        type.Ops().enumSet(slot, v);
        return true;
    }
    case TypeKind::List: {
        const TypeInfo* element = type.ElementType();
        const auto& ops = type.Ops();
        if (!j.is_array()) return Fail(where, "expected a list, found " + Kind(j));
        if (!element || !ops.listAppend || !element->CanCreateInstance())
            return Fail(where, "lists of " + (element ? element->FullName() : std::string("?")) + " cannot be read");
        // Cleared only after the checks above, so JSON of the wrong type leaves the old elements
        // in place.
        ops.listClear(slot);
        // Read stands to the left of && in both loops, so a bad element does not keep the later
        // ones from being read and their problems logged.
        bool ok = true;
        // A default element, appended once per JSON entry to bring the list to its length, and
        // destroyed after the loops.
        void* fresh = element->CreateRaw();
        if (ops.listAt) {
            // Elements are read in place, so references inside them keep valid slots.
            for (std::size_t i = 0; i < j.size(); ++i) ops.listAppend(slot, fresh);
            // A second loop, because appending between reads could move elements already read and
            // leave the slots handed to refs dangling.
            for (std::size_t i = 0; i < j.size(); ++i)
                ok = Read(j[i], *element, ops.listAt(slot, i), where + "[" + std::to_string(i) + "]", refs) && ok;
        } else {
            // Without element addresses, each value is read into a temporary first and appended
            // afterwards, as it could not be changed once in the list.
            for (std::size_t i = 0; i < j.size(); ++i) {
                void* item = element->CreateRaw();
                ok = Read(j[i], *element, item, where + "[" + std::to_string(i) + "]", refs) && ok;
                ops.listAppend(slot, item);
                element->Destroy(item);
            }
        }
        element->Destroy(fresh);
        return ok;
    }
    default:
        if (HasFields(type)) {
            if (!j.is_object()) return Fail(where, "expected an object, found " + Kind(j));
            return ReadFields(j, type, slot, where, refs);
        }
        return Fail(where, "values of type " + (type.FullName().empty() ? std::string("?") : type.FullName()) +
                               " cannot be read");
    }
}

bool TemplateValues::ReadFields(const Json& fields, const TypeInfo& type, void* object, const std::string& where,
                                const RefReader& refs) {
    if (!fields.is_object()) return Fail(where, "expected an object of fields, found " + Kind(fields));
    bool ok = true;
    // Driven by the keys in the JSON, so fields it does not mention keep the values the object
    // already has.
    for (const auto& [key, value] : fields.items()) {
        void* owner = object;
        // FindField may repoint owner, so the field's address below is taken from owner and not
        // from object.
        const reflect::Field* field = type.FindField(key, &owner);
        if (!field) {
            ok = Fail(where, "no field \"" + JsonInput::ExcerptText(key) + "\" in " + type.FullName());
            // An unknown key makes the result false, but the remaining fields are still read.
            continue;
        }
        // The place grows with the nesting: element 2 of a list "slots" with a bad "count" is
        // reported as "slots[2].count" after the caller's own prefix.
        ok = Read(value, field->Type(), field->Address(owner), where + "." + key, refs) && ok;
    }
    return ok;
}

// An empty optional means the value has no JSON form and is to be left out; a JSON null is a real
// value, used for an empty reference or a resource without a name.
std::optional<Json> TemplateValues::Write(const TypeInfo& type, const void* slot, const RefWriter& refs) {
    if (const RefFieldType* ref = ComponentTypes::RefField(type)) {
        // Without a callback, reference fields are left out and not written as null.
        if (!refs) return std::nullopt;
        Object* target = ref->get(slot);
        return target ? refs(*ref, target) : Json(nullptr);
    }
    if (const ResourceFieldType* res = ComponentTypes::ResourceField(type)) {
        std::string name = res->name(slot);
        if (name.empty()) return Json(nullptr);
        return Json{{"resource", std::move(name)}};
    }
    if (const NumberOps* num = FindNumber(type)) return num->write(slot);
    if (const VectorOps* vec = FindVector(type)) {
        Json a = Json::array();
        for (int i = 0; i < vec->size; ++i) a.push_back(VecGet(*vec, const_cast<void*>(slot), i));
        return a;
    }
    switch (type.Kind()) {
    case TypeKind::String:
        return Json(*static_cast<const std::string*>(slot));
    case TypeKind::Enum: {
        const std::int64_t v = type.Ops().enumGet(slot);
        if (const std::string* name = type.EnumName(v)) return Json(*name);
        // A value without a name is written as its number, the other form that Read accepts for
        // enums.
        return Json(v);
    }
    case TypeKind::List: {
        const TypeInfo* element = type.ElementType();
        const auto& ops = type.Ops();
        if (!element || !ops.listSize) return std::nullopt;
        Json a = Json::array();
        const std::size_t n = ops.listSize(slot);
        if (!ops.listAt) {
            // std::vector<bool> packs its bits, so its elements have no address of their own and
            // are copied through the vector's own iterator. The cast below is valid only for this
            // element type.
            if (element != &reflect::TypeOf<bool>()) return std::nullopt;
            // std::vector<bool>
            const auto& bits = *static_cast<const std::vector<bool>*>(slot);
            for (bool b : bits) a.push_back(b);
            return a;
        }
        for (std::size_t i = 0; i < n; ++i) {
            auto item = Write(*element, ops.listAt(const_cast<void*>(slot), i), refs);
            // One element without a JSON form drops the whole list, since leaving out just that
            // one would shift the indexes of those after it.
            if (!item) return std::nullopt;
            a.push_back(std::move(*item));
        }
        return a;
    }
    case TypeKind::Pointer:
        return std::nullopt;
    default:
        if (HasFields(type)) return WriteFields(type, slot, refs);
        return std::nullopt;
    }
}

Json TemplateValues::WriteFields(const TypeInfo& type, const void* object, const RefWriter& refs) {
    Json out = Json::object();
    // Bases go first, so a field of the class itself replaces an inherited one of the same name in
    // the flat result.
    for (const auto& b : type.Bases()) {
        if (b.isInterface || !b.upcast) continue;
        // upcast moves the pointer to the base part of the object, which need not start at the
        // same address; the fields of the base are addressed from there.
        Json base = WriteFields(*b.type, b.upcast(const_cast<void*>(object)), refs);
        for (auto& [k, v] : base.items()) out[k] = std::move(v);
    }
    for (const auto& f : type.Fields()) {
        if (auto v = Write(f.Type(), f.Address(object), refs)) out[f.Name()] = std::move(*v);
    }
    return out;
}

}  // namespace engine
