/*
 * Answers questions about a described type and acts on its objects: names, assignability, casts,
 * member lookup, enum parsing, calls, construction and destruction. The lookups start at the type
 * itself and climb its base links, so a member declared nearer hides one of the same name further
 * up. Those for instance members can carry the object pointer along and convert it at each link,
 * because a base subobject may lie at another address than the whole object. The found member is
 * then used with that converted pointer. All methods here are const and only read the description,
 * which must be filled beforehand.
 */
#include "platform/reflect/TypeInfo.h"

#include "platform/reflect/Error.h"

#include <charconv>

namespace reflect {

std::string TypeInfo::FullName() const {
    if (!fullName_.empty()) return fullName_;
    // Composed on each call rather than stored, so a name given to the element later shows up at
    // once. A list of Int32 gives "System.Collections.Generic.List`1[System.Int32]"; an element
    // without a name leaves the brackets empty.
    if (kind_ == TypeKind::List && element_) return "System.Collections.Generic.List`1[" + element_->FullName() + "]";
    if (kind_ == TypeKind::Pointer) return (element_ ? element_->FullName() : std::string()) + "*";
    return {};
}

std::string TypeInfo::Name() const {
    std::string full = FullName();
    // Composed names are returned whole, since cutting at the last dot would turn
    // "...List`1[System.Int32]" into "Int32]".
    if (kind_ == TypeKind::List || kind_ == TypeKind::Pointer) return full;
    // Whichever separator comes last wins: "A.B.Outer+Inner" gives "Inner", and "A.B.Outer" gives
    // "Outer".
    auto pos = full.find_last_of(".+");
    return pos == std::string::npos ? full : full.substr(pos + 1);
}

std::string TypeInfo::Namespace() const {
    std::string full = FullName();
    // Enclosing types are cut off first, so "A.B.Outer+Inner" becomes "A.B.Outer" and then "A.B".
    std::string outer = full.substr(0, full.find('+'));
    auto pos = outer.rfind('.');
    return pos == std::string::npos ? std::string() : outer.substr(0, pos);
}

std::string TypeInfo::FullNameInCode() const {
    std::string s = FullName();
    for (char& c : s)
        if (c == '+') c = '.';
    return s;
}

bool TypeInfo::IsValueType() const {
    return kind_ == TypeKind::Primitive || kind_ == TypeKind::Enum || kind_ == TypeKind::Struct;
}

bool TypeInfo::CanCreateInstance() const {
    return !abstract_ && kind_ != TypeKind::Interface && !genericDefinition_ && ops_.create != nullptr;
}

const TypeInfo* TypeInfo::BaseType() const {
    for (const auto& b : bases_)
        if (!b.isInterface) return b.type;
    return nullptr;
}

bool TypeInfo::IsAssignableFrom(const TypeInfo& given) const {
    if (&given == this) return true;
    // Climbs from `given` through all its links, marker interfaces without an upcast included. A
    // true result therefore does not promise that CastTo finds a path.
    for (const auto& b : given.bases_)
        if (IsAssignableFrom(*b.type)) return true;
    return false;
}

bool TypeInfo::IsAssignableFromAllowingGenerics(const TypeInfo& given) const {
    if (!genericDefinition_) return IsAssignableFrom(given);
    // An instance is recognised by its genericOf_ link, not by its name; the loop below then finds
    // subclasses of instances.
    if (&given == this || given.genericOf_ == this) return true;
    for (const auto& b : given.bases_)
        if (IsAssignableFromAllowingGenerics(*b.type)) return true;
    return false;
}

void* TypeInfo::CastTo(void* object, const TypeInfo& target) const {
    if (!object) return nullptr;
    if (&target == this) return object;
    for (const auto& b : bases_) {
        // A link without an upcast has no C++ base behind it, so no pointer can be produced
        // through it.
        if (!b.upcast) continue;
        // Each step converts to the direct base and recurses from there. With several paths to
        // `target`, the first one in link order decides which subobject is returned.
        if (void* r = b.type->CastTo(b.upcast(object), target)) return r;
    }
    return nullptr;
}

namespace {

Access VisibilityOf(const Field& f) { return f.Visibility(); }
// A property counts as private only when every accessor it has is.
Access VisibilityOf(const Property& p) {
    if (p.IsPublic()) return Access::Public;
    if (p.CanRead() && p.GetterVisibility() == Access::Protected) return Access::Protected;
    if (p.CanWrite() && p.SetterVisibility() == Access::Protected) return Access::Protected;
    return Access::Private;
}

// The member of that name on `type`, else on its base classes (nearest first), moving
// `object` to the declaring class. `members` gives a type's own list; `accept` filters.
template <class M, class Members, class Accept>
const M* FindOnObject(const TypeInfo& type, std::string_view name, void** object, bool privateOfBases, bool own,
                      const Members& members, const Accept& accept) {
    for (const auto& m : members(type))
        if (m.Name() == name && accept(m) && (own || privateOfBases || VisibilityOf(m) != Access::Private)) return &m;
    for (const auto& b : type.Bases()) {
        if (b.isInterface || !b.upcast) continue;
        void* moved = object && *object ? b.upcast(*object) : nullptr;
        // The recursion gets a local copy of the pointer and may move it further up. The caller's
        // pointer is written only after a match, so a failed branch leaves it unchanged for the
        // next base.
        if (const M* m = FindOnObject<M>(*b.type, name, object ? &moved : nullptr, privateOfBases, false, members, accept)) {
            if (object) *object = moved;
            return m;
        }
    }
    return nullptr;
}

}  // namespace

const Field* TypeInfo::FindField(std::string_view name, void** object, bool privateOfBases) const {
    return FindOnObject<Field>(
        *this, name, object, privateOfBases, true,
        [](const TypeInfo& t) -> const std::vector<Field>& { return t.Fields(); }, [](const Field&) { return true; });
}

const Property* TypeInfo::FindProperty(std::string_view name, void** object, bool privateOfBases) const {
    return FindOnObject<Property>(
        *this, name, object, privateOfBases, true,
        [](const TypeInfo& t) -> const std::vector<Property>& { return t.Properties(); },
        [](const Property& p) { return !p.IsStatic(); });
}

const StaticField* TypeInfo::FindStaticField(std::string_view name) const {
    // Follows the single chain of base classes; static fields registered on interfaces are not
    // found.
    for (const TypeInfo* t = this; t; t = t->BaseType())
        for (const auto& f : t->staticFields_)
            if (f.Name() == name) return &f;
    return nullptr;
}

const Property* TypeInfo::FindStaticProperty(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->BaseType())
        for (const auto& p : t->properties_)
            if (p.IsStatic() && p.Name() == name) return &p;
    return nullptr;
}

std::vector<std::string> TypeInfo::EnumNames() const {
    std::vector<std::string> out;
    out.reserve(enumValues_.size());
    for (const auto& v : enumValues_) out.push_back(v.name);
    return out;
}

const std::string* TypeInfo::EnumName(std::int64_t value) const {
    for (const auto& v : enumValues_)
        if (v.value == value) return &v.name;
    return nullptr;
}

bool TypeInfo::TryParseEnum(std::string_view name, std::int64_t& value) const {
    for (const auto& v : enumValues_)
        if (v.name == name) {
            value = v.value;
            return true;
        }
    return false;
}

// Names are tried before numbers. A number need not belong to a named value, it only has to fit
// the enum's range: " +3 " is trimmed to "3" and gives 3, while 256 is refused for an enum stored
// in a uint8_t. On failure `value` keeps its old content.
bool TypeInfo::TryParseEnumOrNumber(std::string_view text, std::int64_t& value) const {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (TryParseEnum(text, value)) return true;
    // std::from_chars accepts a leading minus but not a plus, so the plus is removed by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be consumed, so "3x" fails, as does a number too large for 64 bits.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    if (v < enumMin_ || v > enumMax_) return false;
    value = v;
    return true;
}

const Method* TypeInfo::FindMethodWithPath(const std::function<bool(const Method&)>& match, bool isStatic,
                                           void*& object) const {
    for (const auto& m : methods_)
        if (m.IsStatic() == isStatic && match(m)) return &m;
    for (const auto& b : bases_) {
        // Static methods need no object and are also looked for behind links without an upcast,
        // marker interfaces among them; instance methods are not.
        if (!isStatic && !b.upcast) continue;
        void* moved = (!isStatic && object) ? b.upcast(object) : nullptr;
        if (const Method* m = b.type->FindMethodWithPath(match, isStatic, moved)) {
            // By now the recursion has moved `moved` to the class declaring the method, perhaps
            // several levels up.
            object = moved;
            return m;
        }
    }
    return nullptr;
}

const Method* TypeInfo::FindMethodIf(const std::function<bool(const Method&)>& match, bool isStatic,
                                     void** object) const {
    // Works on a copy, so callers may pass no object at all and still get the method.
    void* self = object ? *object : nullptr;
    const Method* m = FindMethodWithPath(match, isStatic, self);
    if (m && object) *object = self;
    return m;
}

namespace {
std::function<bool(const Method&)> Named(std::string_view name) {
    // Holds only a view of the name, so the predicate must not outlive the caller's string.
    return [name](const Method& m) { return !m.IsGenericInstance() && m.Name() == name; };
}
}  // namespace

const Method* TypeInfo::FindMethod(std::string_view name, bool isStatic) const {
    void* none = nullptr;
    return FindMethodWithPath(Named(name), isStatic, none);
}

std::any TypeInfo::CallMethod(void* object, std::string_view name, Args& args) const {
    void* self = object;
    // Instance methods take precedence over static ones of the same name, even when the static one
    // is declared nearer. `self` is the pointer the method expects, which can differ from
    // `object`.
    if (const Method* m = FindMethodWithPath(Named(name), false, self)) return m->Invoke(self, args);
    if (const Method* m = FindMethod(name, true)) return m->Invoke(nullptr, args);
    throw Error("method " + std::string(name) + " not found in " + Name());
}

std::any TypeInfo::CallStaticMethod(std::string_view name, Args& args) const {
    if (const Method* m = FindMethod(name, true)) return m->Invoke(nullptr, args);
    throw Error("static method " + std::string(name) + " not found in " + Name());
}

void* TypeInfo::CreateRaw() const {
    if (!CanCreateInstance()) throw Error("cannot create an instance of " + FullName());
    return ops_.create();
}

void* TypeInfo::CreateRaw(Args& args) const {
    // Does not ask for ops_.create, so a type without a default constructor can still be built by
    // a registered one.
    if (abstract_ || kind_ == TypeKind::Interface || genericDefinition_)
        throw Error("cannot create an instance of " + FullName());
    // Registration order decides when several constructors accept the same arguments.
    for (const auto& c : constructors_)
        if (c.Accepts(args)) return c.Invoke(args);
    if (args.empty()) return CreateRaw();
    throw Error("no constructor of " + FullName() + " takes the " + std::to_string(args.size()) +
                " arguments given");
}

void TypeInfo::Destroy(void* object) const {
    // The operation destroys and frees the memory as exactly this type, so `object` must have been
    // created through this same TypeInfo, not a base's. Null is ignored.
    if (object && ops_.destroy) ops_.destroy(object);
}

}  // namespace reflect
