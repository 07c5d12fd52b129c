#pragma once
// A world: its entity manager and its systems, one per class. The default world is created
// on first use and lives until DisposeDefault. Destroying the entities of a world
// (re-initialising it) leaves its systems as they are.
//
// Update order: systems in creation order, rearranged by their UpdateBefore / UpdateAfter
// markers (see Markers.h); systems that no rule orders keep their creation order. A cycle
// among the rules is logged once per ordering and broken by taking the earliest-created
// system of the cycle next.
#include "platform/ecs/EntityManager.h"
#include "platform/ecs/SystemBase.h"
#include "platform/reflect/Registry.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace ecs {

class World {
public:
    explicit World(std::string name);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Default();
    // Disposes the default world; the next Default() builds a fresh one.
    static void DisposeDefault();

    const std::string& Name() const { return name_; }
    EntityManager& GetEntityManager() { return *manager_; }
    const EntityManager& GetEntityManager() const { return *manager_; }

    // The world's system of the class T (created with its default constructor on first call).
    template <class T>
    T& GetOrCreateSystem() {
        const reflect::TypeInfo& type = reflect::TypeOf<T>();
        if (SystemBase* s = GetExistingSystem(type)) return static_cast<T&>(*s);
        return static_cast<T&>(AddSystem(type, std::make_unique<T>()));
    }
    template <class T>
    T* GetExistingSystem() {
        return static_cast<T*>(GetExistingSystem(reflect::TypeOf<T>()));
    }
    // By a class chosen at run time: created through the type registry; the class must be
    // registered with SystemBase among its C++ bases. Throws reflect::Error otherwise.
    SystemBase& GetOrCreateSystem(const reflect::TypeInfo& type);
    SystemBase* GetExistingSystem(const reflect::TypeInfo& type) const;

    // Systems in creation order, and in update order.
    std::vector<SystemBase*> Systems() const;
    const std::vector<SystemBase*>& UpdateOrder();
    const reflect::TypeInfo& SystemType(const SystemBase& system) const;

    // Runs every enabled system once, in update order.
    void Update();

    // OnDestroy of every system (latest first), then the systems and all entities go.
    void Dispose();
    bool IsCreated() const { return manager_ != nullptr; }

private:
    struct Entry {
        const reflect::TypeInfo* type;
        std::unique_ptr<SystemBase> system;
    };
    SystemBase& AddSystem(const reflect::TypeInfo& type, std::unique_ptr<SystemBase> system);
    void SortSystems();

    std::string name_;
    std::unique_ptr<EntityManager> manager_;
    std::vector<Entry> systems_;
    std::unordered_map<const reflect::TypeInfo*, SystemBase*> byType_;
    std::vector<SystemBase*> order_;
    bool orderDirty_ = true;
};

// Orders classes by UpdateBefore / UpdateAfter markers; ties and unordered classes keep
// their given order; a cycle is logged and broken (see World). Shared by World and by code
// that orders system classes before creating them.
std::vector<const reflect::TypeInfo*> SortByUpdateRules(const std::vector<const reflect::TypeInfo*>& types);

}  // namespace ecs
