#pragma once
// Keeps in the saved world how long the game has been played and away, and tells every
// controller implementing IOfflineTimeReceiver how much time passed while the game was not
// running: at start-up the gap since the last recorded moment, during play any wall-clock gap
// that exceeds the frame's game-time delta by more than minOfflineSeconds. A negative gap (the
// device clock was set back) is never applied. It and its subclasses update after the money
// controller (the rule is part of its registration).
#include "toolkit/ECSGame/Controller.h"
#include "toolkit/ECSGame/GameTimeData.h"
#include "toolkit/ECSGame/IOfflineTimeReceiver.h"

#include <cstdint>
#include <functional>

namespace KestruneTools::ECSGame {

class GameTimeController : public Controller, public IOfflineTimeReceiver {
public:
    // totalOnlineTime + totalOfflineTime as of the last update (not saved).
    float totalTime = 0;

    virtual float minOfflineSeconds() const { return 1; }

    static ecs::Entity e();
    static GameTimeData data();
    static float totalOnlineTime() { return data().totalOnlineTime; }
    static float totalOfflineTime() { return data().totalOfflineTime; }

    void InitDefault() override;
    void OnInited() override { UpdateTime(true); }
    void OnUpdate() override { UpdateTime(false); }
    void UpdateTime(bool initing);
    // ApplyOfflineTime of every receiver among the root's controllers, in update order.
    void ApplyOfflineTimePrivate(float seconds, OfflineType type);

    // The current UTC date and time in 100 ns ticks since 0001-01-01.
    static std::int64_t UtcNowTicks();
    // Replaces the clock (tests); an empty function restores the system clock.
    static void SetUtcClock(std::function<std::int64_t()> clock);
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // Ticks from 0001-01-01 to 1970-01-01.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
};

}  // namespace KestruneTools::ECSGame
