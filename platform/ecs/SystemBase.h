#pragma once
// Base of every system. A world keeps one system per class; it calls OnCreate once after
// creating it, OnUpdate on each World::Update while the system is enabled, and OnDestroy
// when the world is disposed.
namespace ecs {

class World;
class EntityManager;

class SystemBase {
public:
    SystemBase() = default;
    virtual ~SystemBase() = default;
    SystemBase(const SystemBase&) = delete;
    SystemBase& operator=(const SystemBase&) = delete;

    World& GetWorld() const;
    EntityManager& GetEntityManager() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    // Runs OnUpdate when enabled.
    void Update();

protected:
    virtual void OnCreate() {}
    virtual void OnUpdate() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    World* world_ = nullptr;
    bool enabled_ = true;
};

}  // namespace ecs
