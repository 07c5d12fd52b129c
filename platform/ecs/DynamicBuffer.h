#pragma once
// A per-entity list of T, seen through the entity manager. The handle stays usable across
// structural changes: each call finds the list again, and fails with EcsError once the
// entity or its list is gone. References returned by ElementAt / operator[] are valid until
// the next change of the entity's lists.
#include "platform/ecs/EcsError.h"
#include "platform/ecs/Entity.h"
#include "platform/reflect/TypeOf.h"

#include <cstddef>
#include <string>
#include <vector>

namespace ecs {

class EntityManager;
// The std::vector<T> of the list of element type `element` on `e`; throws when missing.
void* BufferStorage(EntityManager& manager, Entity e, const reflect::TypeInfo& element);

template <class T>
class DynamicBuffer {
public:
    DynamicBuffer(EntityManager& manager, Entity entity) : manager_(&manager), entity_(entity) {}

    Entity GetEntity() const { return entity_; }
    int Length() const { return static_cast<int>(Items().size()); }
    bool IsEmpty() const { return Items().empty(); }

    T& ElementAt(int index) const {
        auto& items = Items();
        if (index < 0 || static_cast<std::size_t>(index) >= items.size())
            throw EcsError("index " + std::to_string(index) + " is outside a list of " + std::to_string(items.size()));
        return items[static_cast<std::size_t>(index)];
    }
    T& operator[](int index) const { return ElementAt(index); }

    int Add(const T& item) const {
        auto& items = Items();
        items.push_back(item);
        return static_cast<int>(items.size()) - 1;
    }
    void RemoveAt(int index) const {
        ElementAt(index);
        auto& items = Items();
        items.erase(items.begin() + index);
    }
    void Clear() const { Items().clear(); }
    std::vector<T> ToVector() const { return Items(); }

private:
    std::vector<T>& Items() const {
        return *static_cast<std::vector<T>*>(BufferStorage(*manager_, entity_, reflect::TypeOf<T>()));
    }

    EntityManager* manager_;
    Entity entity_;
};

}  // namespace ecs
