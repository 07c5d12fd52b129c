#pragma once
// Advances every process record T each step by game time and, for the processes that tick
// offline, by the offline time the game-time controller reports. OnFinished is called once per
// process, in the step in which it crosses its duration. Finished processes stay; their owners
// remove them.
#include "toolkit/ECSGame/Controller.h"
#include "toolkit/ECSGame/DurableProcessUtils.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/ECSGame/IDurableProcess.h"
#include "toolkit/ECSGame/IOfflineTimeReceiver.h"

namespace KestruneTools::ECSGame {

template <DurableProcessRecord T>
class AbstractDurableProcessSystem : public Controller, public IOfflineTimeReceiver {
public:
    void OnUpdate() override { Update(deltaTime, false); }

    void ApplyOfflineTime(float seconds, OfflineType type) override {
        if (type == OfflineType::FirstLaunch) return;
        Update(seconds, true);
    }

    virtual void OnFinished(ecs::Entity /*e*/, T /*process*/) {}

    void Update(float dt, bool offline) {
        ecs::EntityManager& m = ECSUtils::manager();
        // Handles are copied first: OnFinished may create or destroy entities.
        const std::vector<ecs::Entity> handles = m.GetEntitiesWith<T>();
        for (const ecs::Entity e : handles) {
            if (!m.Exists(e) || !m.HasComponent<T>(e)) continue;
            T p = m.GetComponentData<T>(e);
            if ((offline && !p.ticksOffline) || p.paused || p.finished()) continue;
            DurableProcessUtils::Tick(p, dt);
            m.SetComponentData<T>(e, p);
            if (p.finished()) OnFinished(e, p);
        }
    }
    using Controller::Update;
};

}  // namespace KestruneTools::ECSGame
