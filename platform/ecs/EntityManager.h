#pragma once
// The entities of one world with their component records and per-entity lists.
// Entities are listed in creation order; the entities holding a component in the order the
// component was added. Components and lists are kept by their reflect type, so everything is
// reachable both typed (templates below) and by a type chosen at run time. A failed access
// (destroyed entity, missing component or list) throws EcsError.
#include "platform/ecs/DynamicBuffer.h"
#include "platform/ecs/EcsError.h"
#include "platform/ecs/Entity.h"
#include "platform/reflect/TypeOf.h"
#include "platform/reflect/Value.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace ecs {

class EntityManager {
public:
    EntityManager();
    ~EntityManager();
    EntityManager(const EntityManager&) = delete;
    EntityManager& operator=(const EntityManager&) = delete;

    // ---- entities
    Entity CreateEntity();
    // Destroys the entity with its components and lists; a dead handle throws.
    void DestroyEntity(Entity e);
    bool Exists(Entity e) const;
    // Every entity; systems and everything outside the manager stay.
    void DestroyAllEntities();
    // Alive entities in creation order.
    std::vector<Entity> GetAllEntities() const;
    std::size_t EntityCount() const { return order_.size(); }

    // ---- components by type chosen at run time (the type of a value is its own)
    bool HasComponent(Entity e, const reflect::TypeInfo& type) const;
    reflect::Value GetComponentData(Entity e, const reflect::TypeInfo& type) const;
    // Sets an existing component.
    void SetComponentData(Entity e, const reflect::Value& value);
    // Adds the component (or sets it when the entity has one already).
    void AddComponentData(Entity e, const reflect::Value& value);
    // Adds a default-valued component; nothing when it exists.
    void AddComponent(Entity e, const reflect::TypeInfo& type);
    bool RemoveComponent(Entity e, const reflect::TypeInfo& type);
    // The entity's component types in the order they were added.
    std::vector<const reflect::TypeInfo*> GetComponentTypes(Entity e) const;
    // The entities holding the component, in the order it was added to them. The span is
    // valid until the next structural change of that component.
    std::span<const Entity> EntitiesWith(const reflect::TypeInfo& type) const;

    // ---- per-entity lists by element type chosen at run time
    bool HasBuffer(Entity e, const reflect::TypeInfo& element) const;
    // Adds an empty list (replacing a list the entity had).
    void AddBuffer(Entity e, const reflect::TypeInfo& element);
    bool RemoveBuffer(Entity e, const reflect::TypeInfo& element);
    std::size_t BufferLength(Entity e, const reflect::TypeInfo& element) const;
    reflect::Value GetBufferElement(Entity e, const reflect::TypeInfo& element, std::size_t index) const;
    void SetBufferElement(Entity e, std::size_t index, const reflect::Value& item);
    void AppendBufferElement(Entity e, const reflect::Value& item);
    void ClearBuffer(Entity e, const reflect::TypeInfo& element);
    std::vector<const reflect::TypeInfo*> GetBufferTypes(Entity e) const;
    std::span<const Entity> EntitiesWithBuffer(const reflect::TypeInfo& element) const;

    // ---- typed
    template <class T>
    bool HasComponent(Entity e) const {
        return HasComponent(e, reflect::TypeOf<T>());
    }
    template <class T>
    T GetComponentData(Entity e) const {
        return *static_cast<const T*>(ComponentPtr(e, reflect::TypeOf<T>()));
    }
    template <class T>
    void SetComponentData(Entity e, const T& data) {
        *static_cast<T*>(ComponentPtr(e, reflect::TypeOf<T>())) = data;
    }
    template <class T>
    void AddComponentData(Entity e, const T& data) {
        AddComponentRaw(e, reflect::TypeOf<T>(), &data);
    }
    template <class T>
    bool RemoveComponent(Entity e) {
        return RemoveComponent(e, reflect::TypeOf<T>());
    }
    template <class T>
    std::vector<Entity> GetEntitiesWith() const {
        auto s = EntitiesWith(reflect::TypeOf<T>());
        return {s.begin(), s.end()};
    }
    template <class T>
    DynamicBuffer<T> AddBuffer(Entity e) {
        AddBuffer(e, reflect::TypeOf<T>());
        return DynamicBuffer<T>(*this, e);
    }
    template <class T>
    DynamicBuffer<T> GetBuffer(Entity e) {
        BufferStorage(*this, e, reflect::TypeOf<T>());  // fails now when missing
        return DynamicBuffer<T>(*this, e);
    }
    template <class T>
    bool HasBuffer(Entity e) const {
        return HasBuffer(e, reflect::TypeOf<T>());
    }
    template <class T>
    bool RemoveBuffer(Entity e) {
        return RemoveBuffer(e, reflect::TypeOf<T>());
    }

    // The component's storage on a live entity; throws when missing.
    void* ComponentPtr(Entity e, const reflect::TypeInfo& type);
    const void* ComponentPtr(Entity e, const reflect::TypeInfo& type) const;
    void AddComponentRaw(Entity e, const reflect::TypeInfo& type, const void* data);
    // The list object (std::vector of the element type) on a live entity; throws when missing.
    void* BufferPtr(Entity e, const reflect::TypeInfo& element);

private:
    struct Store;
    struct Slot {
        std::uint32_t version = 0;
        bool alive = false;
        std::vector<const reflect::TypeInfo*> components;
        std::vector<const reflect::TypeInfo*> buffers;
    };

    const Slot& LiveSlot(Entity e) const;
    Slot& LiveSlot(Entity e);
    Store* FindStore(const std::unordered_map<const reflect::TypeInfo*, std::unique_ptr<Store>>& stores,
                     const reflect::TypeInfo& type) const;
    Store& GetStore(std::unordered_map<const reflect::TypeInfo*, std::unique_ptr<Store>>& stores,
                    const reflect::TypeInfo& type);
    const reflect::Value& BufferValue(Entity e, const reflect::TypeInfo& element) const;
    static void CheckComponentType(const reflect::TypeInfo& type);

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<Entity> order_;
    std::unordered_map<const reflect::TypeInfo*, std::unique_ptr<Store>> components_;
    std::unordered_map<const reflect::TypeInfo*, std::unique_ptr<Store>> buffers_;
};

}  // namespace ecs
