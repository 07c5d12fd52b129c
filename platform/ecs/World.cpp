/*
 * Holds the systems of a world and runs them in an order derived from their markers. AddSystem
 * stores a system, marks the order dirty and calls OnCreate; the order is worked out when
 * UpdateOrder or Update next asks for it. systems_ owns the systems, while byType_ and order_ hold
 * plain pointers to the same objects, so Dispose empties all three together. manager_ doubles as
 * the sign that the world is alive: once it is null, AddSystem throws and Dispose does nothing.
 */
#include "platform/ecs/World.h"

#include "platform/base/Log.h"
#include "platform/ecs/Markers.h"

#include <exception>

namespace ecs {

using reflect::TypeInfo;

namespace {
std::unique_ptr<World>& DefaultSlot() {
    static std::unique_ptr<World> world;
    return world;
}

// a must update before b.
bool MustPrecede(const TypeInfo& a, const TypeInfo& b) {
    for (const UpdateBefore* r : a.GetAllMarkers<UpdateBefore>())
        if (r->type && r->type->IsAssignableFrom(b)) return true;
    for (const UpdateAfter* r : b.GetAllMarkers<UpdateAfter>())
        if (r->type && r->type->IsAssignableFrom(a)) return true;
    return false;
}
}  // namespace

// Repeatedly takes the first unplaced class that no other unplaced class must precede. Restarting
// the scan from index 0 after each pick keeps the given order among free classes. Given A, B, C
// where A must come after C, the picks are B, C, A.
std::vector<const TypeInfo*> SortByUpdateRules(const std::vector<const TypeInfo*>& types) {
    const std::size_t n = types.size();
    std::vector<std::vector<bool>> before(n, std::vector<bool>(n, false));  // before[i][j]: i precedes j
    // The i != j test matters because a rule naming a base class also matches the class that
    // carries it, which would then wait for itself.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            if (i != j && MustPrecede(*types[i], *types[j])) before[i][j] = true;

    std::vector<bool> placed(n, false);
    std::vector<const TypeInfo*> out;
    out.reserve(n);
    bool cycleLogged = false;
    while (out.size() < n) {
        std::size_t pick = n;
        for (std::size_t j = 0; j < n && pick == n; ++j) {
            if (placed[j]) continue;
            bool free = true;
            for (std::size_t i = 0; i < n && free; ++i)
                if (!placed[i] && before[i][j]) free = false;
            if (free) pick = j;
        }
        if (pick == n) {
            // Every remaining class waits for another: a cycle. Take the earliest one.
            std::string names;
            for (std::size_t j = 0; j < n; ++j)
                if (!placed[j]) names += (names.empty() ? "" : ", ") + types[j]->FullName();
            if (!cycleLogged) engine::Log::Error("update order rules form a cycle among: {0}", names);
            cycleLogged = true;
            for (pick = 0; placed[pick]; ++pick) {
            }
        }
        placed[pick] = true;
        out.push_back(types[pick]);
    }
    return out;
}

World::World(std::string name) : name_(std::move(name)), manager_(std::make_unique<EntityManager>()) {}

World::~World() {
    Dispose();
}

World& World::Default() {
    auto& slot = DefaultSlot();
    if (!slot) slot = std::make_unique<World>("Default World");
    return *slot;
}

void World::DisposeDefault() {
    DefaultSlot().reset();
}

// The system is entered in the lists before OnCreate runs, so OnCreate can use GetWorld, and a
// lookup of its own class finds it instead of creating a second one.
SystemBase& World::AddSystem(const TypeInfo& type, std::unique_ptr<SystemBase> system) {
    if (!manager_) throw EcsError("world " + name_ + " is disposed");
    SystemBase& s = *system;
    s.world_ = this;
    systems_.push_back({&type, std::move(system)});
    byType_[&type] = &s;
    orderDirty_ = true;
    try {
        s.OnCreate();
    } catch (...) {
        byType_.erase(&type);
        systems_.pop_back();
        throw;
    }
    return s;
}

SystemBase& World::GetOrCreateSystem(const TypeInfo& type) {
    if (SystemBase* s = GetExistingSystem(type)) return *s;
    return AddSystem(type, reflect::CreateInstance<SystemBase>(type));
}

SystemBase* World::GetExistingSystem(const TypeInfo& type) const {
    auto it = byType_.find(&type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<SystemBase*> World::Systems() const {
    std::vector<SystemBase*> out;
    for (const auto& e : systems_) out.push_back(e.system.get());
    return out;
}

const TypeInfo& World::SystemType(const SystemBase& system) const {
    for (const auto& e : systems_)
        if (e.system.get() == &system) return *e.type;
    throw EcsError("system is not part of world " + name_);
}

void World::SortSystems() {
    std::vector<const TypeInfo*> types;
    for (const auto& e : systems_) types.push_back(e.type);
    order_.clear();
    for (const TypeInfo* t : SortByUpdateRules(types)) order_.push_back(byType_.at(t));
    orderDirty_ = false;
}

const std::vector<SystemBase*>& World::UpdateOrder() {
    if (orderDirty_) SortSystems();
    return order_;
}

// Walks a copy, since a new system marks the order dirty and a later UpdateOrder call would refill
// the vector being walked.
void World::Update() {
    // A system created during the update runs from the next update on.
    std::vector<SystemBase*> order = UpdateOrder();
    for (SystemBase* s : order) s->Update();
}

void World::Dispose() {
    if (!manager_) return;
    // The manager is released last, so OnDestroy can still reach the entities. A std::exception is
    // logged and the loop goes on, so the remaining systems still get their OnDestroy.
    for (auto it = systems_.rbegin(); it != systems_.rend(); ++it) {
        try {
            it->system->OnDestroy();
        } catch (const std::exception& e) {
            engine::Log::Error("system {0} failed while being destroyed: {1}", it->type->FullName(), e.what());
        }
    }
    systems_.clear();
    byType_.clear();
    order_.clear();
    manager_.reset();
}

}  // namespace ecs
