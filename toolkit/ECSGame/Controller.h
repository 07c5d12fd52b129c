#pragma once
// Base of every piece of game logic that lives in the entity world. A controller is a system
// of the default world that the runtime never runs by itself: the game root drives it, in the
// update order it computes, through Update (every updateEvery frames).
#include "platform/ecs/EntityManager.h"
#include "platform/ecs/SystemBase.h"
#include "platform/reflect/TypeOf.h"

namespace KestruneTools::ECSGame {

class GameRoot;

class Controller : public ecs::SystemBase {
public:
    // Seconds of game time since this controller's previous update step; 0 on its first.
    float deltaTime = 0;
    // The game time of its previous update step; -1 until the first one.
    float time = -1;

    // The update step the root calls: sets deltaTime and time, then OnUpdate.
    void Update();

    void OnUpdate() override {}
    virtual void InitDefault() {}
    virtual void OnInited() {}
    virtual int updateEvery() const { return 1; }
    virtual void OnFixedUpdate(float /*fixedDeltaTime*/) {}

    // The live game root (nullptr when there is none).
    static GameRoot* root();
    // The default world's entity manager.
    static ecs::EntityManager& manager();
    // The root's controller registered under T (its own class or a base class), or nullptr.
    template <class T>
    static T* Get();
    // The player's balance: the amount of the root's money controller. Throws
    // std::runtime_error when there is no root or it has no money controller.
    double money() const;

protected:
    // After the runtime's own creation work the system is switched off.
    void OnCreate() override;
};

}  // namespace KestruneTools::ECSGame

// Get<T> is defined with the root.
#include "toolkit/ECSGame/GameRoot.h"
