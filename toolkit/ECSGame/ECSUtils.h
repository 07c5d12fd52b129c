#pragma once
// The layer through which controllers read and change the entity world. Every operation works
// on the default world's entity manager. Failures of the manager (a destroyed entity, a
// missing component or list) are ecs::EcsError and pass through unchanged.
#include "platform/ecs/DynamicBuffer.h"
#include "platform/ecs/EntityManager.h"
#include "platform/ecs/World.h"
#include "platform/reflect/TypeOf.h"
#include "platform/reflect/Value.h"
#include "toolkit/ECSGame/StringChar.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace KestruneTools::ECSGame::ECSUtils {

using ecs::DynamicBuffer;
using ecs::Entity;

inline ecs::EntityManager& manager() {
    return ecs::World::Default().GetEntityManager();
}

// Throws "GetSingleEntity<{T}>() failed, its {n} entities actually".
[[noreturn]] void ThrowSingleEntity(const reflect::TypeInfo& type, std::size_t count);

// The one entity holding a T; the null entity when there is none and canBeNull. No entity
// without canBeNull, or more than one in any case, throws std::runtime_error.
template <class T>
Entity GetSingleEntity(bool canBeNull = false) {
    const reflect::TypeInfo& type = reflect::TypeOf<T>();
    const auto with = manager().EntitiesWith(type);
    if (with.size() == 1) return with[0];
    if (with.empty() && canBeNull) return Entity::Null();
    ThrowSingleEntity(type, with.size());
}

// The single entity's T; a zero-filled T when canBeNull and there is none.
template <class T>
T GetSingleComponentData(bool canBeNull = false) {
    const Entity e = GetSingleEntity<T>(canBeNull);
    if (e.IsNull()) return T{};
    return manager().GetComponentData<T>(e);
}

inline Entity CreateEntity() {
    return manager().CreateEntity();
}
inline void RemoveEntity(Entity e) {
    manager().DestroyEntity(e);
}
inline bool Exists(Entity e) {
    return manager().Exists(e);
}

template <class T>
void AddComponent(Entity e, const T& data) {
    manager().AddComponentData<T>(e, data);
}
template <class T>
Entity CreateEntity(const T& data) {
    const Entity e = CreateEntity();
    AddComponent<T>(e, data);
    return e;
}
template <class T1, class T2>
Entity CreateEntity(const T1& data1, const T2& data2) {
    const Entity e = CreateEntity<T1>(data1);
    AddComponent<T2>(e, data2);
    return e;
}

template <class T>
T GetComponentData(Entity e) {
    return manager().GetComponentData<T>(e);
}
template <class T>
bool HasComponent(Entity e) {
    return manager().HasComponent<T>(e);
}
// data = the entity's T when it has one (true), else a zero-filled T (false).
template <class T>
bool TryGetComponent(Entity e, T& data) {
    if (!manager().HasComponent<T>(e)) {
        data = T{};
        return false;
    }
    data = manager().GetComponentData<T>(e);
    return true;
}
template <class T>
bool TryGet(Entity e, T& data) {
    return TryGetComponent<T>(e, data);
}
// Reads the T, hands the copy to change(T&), writes it back; a change that throws leaves the
// component as it was.
template <class T, class Change>
void ModifyComponent(Entity e, Change&& change) {
    T data = manager().GetComponentData<T>(e);
    change(data);
    manager().SetComponentData<T>(e, data);
}
template <class T>
void RemoveComponent(Entity e) {
    if (!manager().RemoveComponent<T>(e))
        throw ecs::EcsError("entity " + e.ToString() + " has no " + reflect::TypeOf<T>().FullName());
}
template <class T>
bool TryRemoveComponent(Entity e) {
    return manager().RemoveComponent<T>(e);
}

// ---- per-entity lists
template <class T>
DynamicBuffer<T> AddBuffer(Entity e) {
    return manager().AddBuffer<T>(e);
}
template <class T>
DynamicBuffer<T> GetBuffer(Entity e) {
    return manager().GetBuffer<T>(e);
}
template <class T>
bool HasBuffer(Entity e) {
    return manager().HasBuffer<T>(e);
}
template <class T>
void RemoveBuffer(Entity e) {
    if (!manager().RemoveBuffer<T>(e))
        throw ecs::EcsError("entity " + e.ToString() + " has no list of " + reflect::TypeOf<T>().FullName());
}

template <class T, class Pred>
int Count(const DynamicBuffer<T>& list, Pred&& predicate) {
    int n = 0;
    for (int i = 0, len = list.Length(); i < len; ++i)
        if (predicate(list.ElementAt(i))) ++n;
    return n;
}
template <class T, class Pred>
int FindIndex(const DynamicBuffer<T>& list, Pred&& predicate) {
    for (int i = 0, len = list.Length(); i < len; ++i)
        if (predicate(list.ElementAt(i))) return i;
    return -1;
}
// Reads item ind, hands the copy to modify(T&), writes it back at ind.
template <class T, class Modify>
void ModifyItem(const DynamicBuffer<T>& list, int ind, Modify&& modify) {
    T item = list.ElementAt(ind);
    modify(item);
    list.ElementAt(ind) = item;
}
template <class T>
std::vector<T> ToList(const DynamicBuffer<T>& list) {
    return list.ToVector();
}

// Calls action(entity) for every entity holding a T, over a copy of the handles taken first,
// so the action may create or destroy entities.
template <class T, class Action>
void ForEachEntityWith(Action&& action) {
    const std::vector<Entity> handles = manager().GetEntitiesWith<T>();
    for (const Entity e : handles) action(e);
}
// Fills `items` (cleared first) with the entities holding a T.
template <class T>
std::vector<Entity>& GetAllEntitiesWith(std::vector<Entity>& items) {
    items.clear();
    ForEachEntityWith<T>([&items](Entity e) { items.push_back(e); });
    return items;
}
template <class T>
std::vector<Entity> GetAllEntitiesWith() {
    std::vector<Entity> items;
    GetAllEntitiesWith<T>(items);
    return items;
}

// ---- by a component class chosen at run time
bool HasComponent(Entity e, const reflect::TypeInfo& type);
// The component when e has one; empty otherwise.
std::optional<reflect::Value> TryGetComponent(Entity e, const reflect::TypeInfo& type);
reflect::Value GetComponentData(Entity e, const reflect::TypeInfo& type);
// data must be a value of exactly `type` (reflect::Error otherwise).
void SetComponentData(Entity e, const reflect::TypeInfo& type, const reflect::Value& data);
void AddComponentData(Entity e, const reflect::TypeInfo& type, const reflect::Value& data);
// A new entity with a copy of every component of e (in e's order); null for the null entity.
Entity Clone(Entity e);

// ---- short texts as lists of UTF-16 code units
void AddString(Entity e, std::string_view text);
void ChangeString(Entity e, std::string_view text);
void SetString(Entity e, std::string_view text);
bool HasString(Entity e);
std::string GetString(Entity e);

// Whether e has a durable process that has not finished.
bool IsInProcess(Entity e);

}  // namespace KestruneTools::ECSGame::ECSUtils
