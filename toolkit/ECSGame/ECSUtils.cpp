/*
 * Implements the non-template operations on the entity world: component access by a type chosen at
 * run time, cloning, texts and the process check. Component values travel as reflect::Value, and
 * their type is checked before a write reaches the entity manager. A text is kept as a StringChar
 * list, one element per UTF-16 unit, and turns into UTF-8 again when read.
 */
#include "toolkit/ECSGame/ECSUtils.h"

#include "platform/reflect/Error.h"
#include "toolkit/ECSGame/DurableProcess.h"
#include "toolkit/core/Utils/Utf8.h"

#include <fmt/format.h>

namespace KestruneTools::ECSGame::ECSUtils {

void ThrowSingleEntity(const reflect::TypeInfo& type, std::size_t count) {
    throw std::runtime_error(fmt::format("GetSingleEntity<{0}>() failed, its {1} entities actually", type.Name(), count));
}

bool HasComponent(Entity e, const reflect::TypeInfo& type) {
    return manager().HasComponent(e, type);
}

std::optional<reflect::Value> TryGetComponent(Entity e, const reflect::TypeInfo& type) {
    if (!HasComponent(e, type)) return std::nullopt;
    return GetComponentData(e, type);
}

reflect::Value GetComponentData(Entity e, const reflect::TypeInfo& type) {
    return manager().GetComponentData(e, type);
}

namespace {
void CheckValueType(const reflect::TypeInfo& type, const reflect::Value& data) {
    // Types are compared by address, so a value of another type is refused even when its fields
    // match. The manager receives just the value, without `type`, so a mismatch has to be caught
    // before that call.
    if (data.Type() != &type)
        throw reflect::Error("a value of " + (data.Type() ? data.Type()->FullName() : std::string("nothing")) +
                             " cannot be stored as " + type.FullName());
}
}  // namespace

void SetComponentData(Entity e, const reflect::TypeInfo& type, const reflect::Value& data) {
    CheckValueType(type, data);
    manager().SetComponentData(e, data);
}

void AddComponentData(Entity e, const reflect::TypeInfo& type, const reflect::Value& data) {
    CheckValueType(type, data);
    manager().AddComponentData(e, data);
}

Entity Clone(Entity e) {
    if (e.IsNull()) return Entity::Null();
    const auto types = manager().GetComponentTypes(e);
    const Entity copy = CreateEntity();
    for (const reflect::TypeInfo* t : types) AddComponentData(copy, *t, GetComponentData(e, *t));
    return copy;
}

void AddString(Entity e, std::string_view text) {
    AddBuffer<StringChar>(e);
    ChangeString(e, text);
}

void ChangeString(Entity e, std::string_view text) {
    const DynamicBuffer<StringChar> list = GetBuffer<StringChar>(e);
    list.Clear();
    for (const char16_t unit : Utf8::ToUtf16(text)) list.Add(StringChar{static_cast<std::int32_t>(unit)});
}

void SetString(Entity e, std::string_view text) {
    if (HasString(e))
        ChangeString(e, text);
    else
        AddString(e, text);
}

bool HasString(Entity e) {
    return HasBuffer<StringChar>(e);
}

std::string GetString(Entity e) {
    static std::u16string builder;  // shared, reused (main thread only)
    builder.clear();
    const DynamicBuffer<StringChar> list = GetBuffer<StringChar>(e);
    // Units are gathered first and converted together, because a character outside the basic plane
    // takes two elements that form no valid UTF-8 apart.
    for (int i = 0, n = list.Length(); i < n; ++i)
        builder.push_back(static_cast<char16_t>(static_cast<std::uint16_t>(list.ElementAt(i).charInt)));
    return Utf8::FromUtf16(builder);
}

bool IsInProcess(Entity e) {
    DurableProcess p;
    // An absent process ends the test at the first operand. One with elapsed 5 of duration 5
    // counts as finished.
    return TryGetComponent<DurableProcess>(e, p) && p.elapsed < p.duration;
}

}  // namespace KestruneTools::ECSGame::ECSUtils
