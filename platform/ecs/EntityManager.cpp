/*
 * Stores entities as versioned slots and their data in one store per component type, with a second
 * set of stores for lists keyed by element type. Each slot also records which types its entity
 * has, so destroying it visits only those stores. The two records must change together: adding
 * writes the store and then the slot's type list, and removing undoes both. Most calls first check
 * that the handle is live and throw EcsError if not, while the Has queries answer false. Values
 * are handled through the operations of their reflected type.
 */
#include "platform/ecs/EntityManager.h"

#include <algorithm>

namespace ecs {

using reflect::TypeInfo;
using reflect::Value;

// The values of one component type (or the lists of one element type), in the order they
// were added.
struct EntityManager::Store {
    // Entry i of both vectors belongs together, and position maps an entity's index back to i.
    std::vector<Entity> entities;
    std::vector<Value> values;
    std::unordered_map<std::uint32_t, std::size_t> position;  // entity index -> position

    // Looks up by index alone and ignores the version. That works because destroying an entity
    // removes its entries before the slot can be reused, and callers check the handle first.
    Value* Find(Entity e) {
        auto it = position.find(e.index);
        return it == position.end() ? nullptr : &values[it->second];
    }
    const Value* Find(Entity e) const { return const_cast<Store*>(this)->Find(e); }

    // Does not look for an existing entry; callers must call Find first, or the entity would be
    // stored twice.
    void Add(Entity e, Value v) {
        position[e.index] = entities.size();
        entities.push_back(e);
        values.push_back(std::move(v));
    }

    bool Remove(Entity e) {
        auto it = position.find(e.index);
        if (it == position.end()) return false;
        std::size_t at = it->second;
        position.erase(it);
        // Erasing keeps the order but shifts later entries down, so their positions are rewritten.
        // With entities at 0, 1 and 2, removing the one at 1 moves the last to 1. The cost grows
        // with the number of entries behind it.
        entities.erase(entities.begin() + static_cast<std::ptrdiff_t>(at));
        values.erase(values.begin() + static_cast<std::ptrdiff_t>(at));
        for (std::size_t i = at; i < entities.size(); ++i) position[entities[i].index] = i;
        return true;
    }

    void Clear() {
        entities.clear();
        values.clear();
        position.clear();
    }
};

EntityManager::EntityManager() = default;
EntityManager::~EntityManager() = default;

Entity EntityManager::CreateEntity() {
    std::uint32_t index;
    if (!free_.empty()) {
        // The slot freed longest ago is reused first.
        index = free_.front();
        free_.erase(free_.begin());
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    // A new slot goes from version 0 to 1, and reuse raises it: (0:1) is followed by (0:2). At the
    // largest value it wraps to 1, because version 0 marks the null entity.
    s.version = s.version == UINT32_MAX ? 1 : s.version + 1;
    s.alive = true;
    Entity e{index, s.version};
    order_.push_back(e);
    return e;
}

bool EntityManager::Exists(Entity e) const {
    // The bounds test must precede the slot access. The version test rejects a stale handle: once
    // slot 0 is reused as (0:2), (0:1) no longer exists.
    return !e.IsNull() && e.index < slots_.size() && slots_[e.index].alive && slots_[e.index].version == e.version;
}

const EntityManager::Slot& EntityManager::LiveSlot(Entity e) const {
    if (!Exists(e)) throw EcsError("entity " + e.ToString() + " does not exist");
    return slots_[e.index];
}

EntityManager::Slot& EntityManager::LiveSlot(Entity e) {
    return const_cast<Slot&>(static_cast<const EntityManager*>(this)->LiveSlot(e));
}

void EntityManager::DestroyEntity(Entity e) {
    Slot& s = LiveSlot(e);
    // The lookup with at() relies on a type being listed on a slot only after its store was
    // created; stores are emptied but not erased.
    for (const TypeInfo* t : s.components) components_.at(t)->Remove(e);
    for (const TypeInfo* t : s.buffers) buffers_.at(t)->Remove(e);
    s.components.clear();
    s.buffers.clear();
    s.alive = false;
    free_.push_back(e.index);
    order_.erase(std::find(order_.begin(), order_.end(), e));
}

// Empties whole stores at once instead of removing entity by entity. Slots keep their versions, so
// handles from before stay dead when the slots are reused.
void EntityManager::DestroyAllEntities() {
    for (auto& [t, store] : components_) store->Clear();
    for (auto& [t, store] : buffers_) store->Clear();
    for (const Entity& e : order_) {
        Slot& s = slots_[e.index];
        s.alive = false;
        s.components.clear();
        s.buffers.clear();
        free_.push_back(e.index);
    }
    order_.clear();
}

std::vector<Entity> EntityManager::GetAllEntities() const {
    return order_;
}

// Returns null for a type that has had no store yet; unlike GetStore, it creates none.
EntityManager::Store* EntityManager::FindStore(
    const std::unordered_map<const TypeInfo*, std::unique_ptr<Store>>& stores, const TypeInfo& type) const {
    auto it = stores.find(&type);
    return it == stores.end() ? nullptr : it->second.get();
}

EntityManager::Store& EntityManager::GetStore(std::unordered_map<const TypeInfo*, std::unique_ptr<Store>>& stores,
                                              const TypeInfo& type) {
    auto& p = stores[&type];
    if (!p) p = std::make_unique<Store>();
    return *p;
}

void EntityManager::CheckComponentType(const TypeInfo& type) {
    // Adding copies a value and adding again assigns over it, so a type must support both
    // operations.
    if (!type.Ops().clone || !type.Ops().assign || type.IsAbstract())
        throw EcsError("type " + type.FullName() + " cannot be kept on an entity");
}

// ---- components

bool EntityManager::HasComponent(Entity e, const TypeInfo& type) const {
    if (!Exists(e)) return false;
    Store* s = FindStore(components_, type);
    return s && s->Find(e);
}

const void* EntityManager::ComponentPtr(Entity e, const TypeInfo& type) const {
    // Called only for its check, so a dead entity gets its own error rather than the one for a
    // missing component.
    LiveSlot(e);
    Store* s = FindStore(components_, type);
    const Value* v = s ? s->Find(e) : nullptr;
    if (!v) throw EcsError("entity " + e.ToString() + " has no component " + type.FullName());
    return v->Data();
}

void* EntityManager::ComponentPtr(Entity e, const TypeInfo& type) {
    return const_cast<void*>(static_cast<const EntityManager*>(this)->ComponentPtr(e, type));
}

Value EntityManager::GetComponentData(Entity e, const TypeInfo& type) const {
    return Value::CopyOf(type, ComponentPtr(e, type));
}

void EntityManager::SetComponentData(Entity e, const Value& value) {
    if (value.Empty()) throw EcsError("a component cannot be set to none");
    // The value's own type selects the component, which must already be there; this call does not
    // add it.
    void* p = ComponentPtr(e, *value.Type());
    value.Type()->Ops().assign(p, value.Data());
}

void EntityManager::AddComponentRaw(Entity e, const TypeInfo& type, const void* data) {
    Slot& slot = LiveSlot(e);
    // Checked before GetStore so that a rejected type leaves no empty store behind.
    CheckComponentType(type);
    Store& s = GetStore(components_, type);
    if (Value* existing = s.Find(e)) {
        // Overwrites in place and returns early, so the type is not listed twice on the slot.
        type.Ops().assign(existing->Data(), data);
        return;
    }
    s.Add(e, Value::CopyOf(type, data));
    slot.components.push_back(&type);
}

void EntityManager::AddComponentData(Entity e, const Value& value) {
    if (value.Empty()) throw EcsError("a component cannot be added as none");
    AddComponentRaw(e, *value.Type(), value.Data());
}

void EntityManager::AddComponent(Entity e, const TypeInfo& type) {
    // A component already present keeps its value here, whereas AddComponentData overwrites it.
    if (HasComponent(e, type)) return;
    Value v(type);
    AddComponentRaw(e, type, v.Data());
}

bool EntityManager::RemoveComponent(Entity e, const TypeInfo& type) {
    Slot& slot = LiveSlot(e);
    Store* s = FindStore(components_, type);
    // Lacking the component is a normal false; only a dead entity throws.
    if (!s || !s->Remove(e)) return false;
    slot.components.erase(std::find(slot.components.begin(), slot.components.end(), &type));
    return true;
}

std::vector<const TypeInfo*> EntityManager::GetComponentTypes(Entity e) const {
    return LiveSlot(e).components;
}

std::span<const Entity> EntityManager::EntitiesWith(const TypeInfo& type) const {
    Store* s = FindStore(components_, type);
    if (!s) return {};
    // The span views the store's own vector, so adding or removing this component on any entity
    // can invalidate it. Copy the entities before making such changes in a loop.
    return s->entities;
}

// ---- lists

bool EntityManager::HasBuffer(Entity e, const TypeInfo& element) const {
    if (!Exists(e)) return false;
    Store* s = FindStore(buffers_, element);
    return s && s->Find(e);
}

const Value& EntityManager::BufferValue(Entity e, const TypeInfo& element) const {
    LiveSlot(e);
    Store* s = FindStore(buffers_, element);
    const Value* v = s ? s->Find(e) : nullptr;
    if (!v) throw EcsError("entity " + e.ToString() + " has no list of " + element.FullName());
    return *v;
}

void* EntityManager::BufferPtr(Entity e, const TypeInfo& element) {
    return const_cast<void*>(BufferValue(e, element).Data());
}

void* BufferStorage(EntityManager& manager, Entity e, const TypeInfo& element) {
    return manager.BufferPtr(e, element);
}

void EntityManager::AddBuffer(Entity e, const TypeInfo& element) {
    Slot& slot = LiveSlot(e);
    CheckComponentType(element);
    if (!element.Ops().listOf) throw EcsError("type " + element.FullName() + " cannot be a list element");
    Store& s = GetStore(buffers_, element);
    if (Value* existing = s.Find(e)) {
        // Adding a list again empties the existing one instead of failing.
        existing->Type()->Ops().listClear(existing->Data());
        return;
    }
    // The store is keyed by the element type, but the value in it has the list type, whose
    // operations do the list work below.
    s.Add(e, Value(element.Ops().listOf()));
    slot.buffers.push_back(&element);
}

bool EntityManager::RemoveBuffer(Entity e, const TypeInfo& element) {
    Slot& slot = LiveSlot(e);
    Store* s = FindStore(buffers_, element);
    if (!s || !s->Remove(e)) return false;
    slot.buffers.erase(std::find(slot.buffers.begin(), slot.buffers.end(), &element));
    return true;
}

std::size_t EntityManager::BufferLength(Entity e, const TypeInfo& element) const {
    const Value& list = BufferValue(e, element);
    return list.Type()->Ops().listSize(list.Data());
}

namespace {
void* ElementPtr(const Value& list, const TypeInfo& element, std::size_t index) {
    const auto& ops = list.Type()->Ops();
    std::size_t size = ops.listSize(list.Data());
    // For a list of 3, indexes 0 to 2 pass and 3 throws.
    if (index >= size)
        throw EcsError("index " + std::to_string(index) + " is outside a list of " + std::to_string(size) + " " +
                       element.FullName());
    if (!ops.listAt) throw EcsError("elements of a list of " + element.FullName() + " cannot be reached");
    return ops.listAt(const_cast<void*>(list.Data()), index);
}
}  // namespace

Value EntityManager::GetBufferElement(Entity e, const TypeInfo& element, std::size_t index) const {
    return Value::CopyOf(element, ElementPtr(BufferValue(e, element), element, index));
}

void EntityManager::SetBufferElement(Entity e, std::size_t index, const Value& item) {
    if (item.Empty()) throw EcsError("a list element cannot be set to none");
    // The item's type selects the list, so it must be exactly the element type the list was added
    // with.
    void* p = ElementPtr(BufferValue(e, *item.Type()), *item.Type(), index);
    item.Type()->Ops().assign(p, item.Data());
}

void EntityManager::AppendBufferElement(Entity e, const Value& item) {
    if (item.Empty()) throw EcsError("a list element cannot be none");
    const Value& list = BufferValue(e, *item.Type());
    list.Type()->Ops().listAppend(const_cast<void*>(list.Data()), item.Data());
}

void EntityManager::ClearBuffer(Entity e, const TypeInfo& element) {
    const Value& list = BufferValue(e, element);
    // Only the elements go; the entity still has the list, now of length 0, until RemoveBuffer.
    list.Type()->Ops().listClear(const_cast<void*>(list.Data()));
}

std::vector<const TypeInfo*> EntityManager::GetBufferTypes(Entity e) const {
    return LiveSlot(e).buffers;
}

std::span<const Entity> EntityManager::EntitiesWithBuffer(const TypeInfo& element) const {
    Store* s = FindStore(buffers_, element);
    if (!s) return {};
    // Includes entities whose list is empty, and is valid only as long as the span from
    // EntitiesWith.
    return s->entities;
}

}  // namespace ecs
