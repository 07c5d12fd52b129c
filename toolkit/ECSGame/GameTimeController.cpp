/*
 * Measures real time between updates and books it as played or away time in the world's
 * GameTimeData entity. Each pass adds the frame delta, compares the UTC clock with the stored
 * stamp, tells the receivers of time away, then writes the new stamp. The start-up pass and the
 * per-frame pass share that path and differ only in when a gap counts.
 */
#include "toolkit/ECSGame/GameTimeController.h"

#include "platform/base/Log.h"
#include "toolkit/ECSGame/ECSUtils.h"

#include <chrono>
#include <limits>

namespace KestruneTools::ECSGame {

namespace {
std::function<std::int64_t()>& ClockSlot() {
    // A function-local static is built on first use, so the clock can be replaced or read during
    // static initialisation.
    static std::function<std::int64_t()> clock;
    return clock;
}

// now - then in ticks, saturated instead of overflowing (a broken saved stamp).
std::int64_t TickDifference(std::int64_t now, std::int64_t then) {
    std::int64_t diff = 0;
    if (__builtin_sub_overflow(now, then, &diff))
        return then > now ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    return diff;
}
}  // namespace

std::int64_t GameTimeController::UtcNowTicks() {
    if (ClockSlot()) return ClockSlot()();
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    const auto sinceUnix = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return kUnixEpochTicks + sinceUnix.count();
}

void GameTimeController::SetUtcClock(std::function<std::int64_t()> clock) {
    ClockSlot() = std::move(clock);
}

ecs::Entity GameTimeController::e() {
    return ECSUtils::GetSingleEntity<GameTimeData>(false);
}

GameTimeData GameTimeController::data() {
    return ECSUtils::GetComponentData<GameTimeData>(e());
}

void GameTimeController::InitDefault() {
    ECSUtils::CreateEntity(GameTimeData{-1, 0, 0});
}

void GameTimeController::UpdateTime(bool initing) {
    const GameRoot* r = root();
    const float dt = r ? r->deltaTime : 0.0f;
    // With a 0.02 s frame and a stamp 5 s old, the gap is 50,000,000 / 10,000,000 - 0.02 = 4.98 s;
    // above the default 1 s, it counts as AppOutOfFocus. The ticks are subtracted as integers
    // first, because present-day tick counts held as floats lie almost two hours apart.
    ECSUtils::ModifyComponent<GameTimeData>(e(), [&](GameTimeData& d) {
        d.totalOnlineTime += dt;
        totalTime = d.totalOnlineTime + d.totalOfflineTime;
        const std::int64_t now = UtcNowTicks();
        if (d.lastOnlineTimestamp == -1) {
            ApplyOfflineTimePrivate(0, OfflineType::FirstLaunch);
        } else {
            const float gap =
                static_cast<float>(TickDifference(now, d.lastOnlineTimestamp)) / static_cast<float>(kTicksPerSecond) - dt;
            if (initing && gap < 0) {
                engine::Log::Info("offline time of {0} s is negative (the clock was set back); not applied", gap);
            } else if (initing || gap > minOfflineSeconds()) {
                d.totalOfflineTime += gap;
                ApplyOfflineTimePrivate(gap, initing ? OfflineType::AppClosed : OfflineType::AppOutOfFocus);
            }
        }
        // Moves on even when the gap was not applied, so small gaps never add up to a large one.
        d.lastOnlineTimestamp = now;
    });
}

void GameTimeController::ApplyOfflineTimePrivate(float seconds, OfflineType type) {
    GameRoot* r = root();
    if (!r) return;
    for (Controller* c : r->controllers())
        if (auto* receiver = dynamic_cast<IOfflineTimeReceiver*>(c)) receiver->ApplyOfflineTime(seconds, type);
}

}  // namespace KestruneTools::ECSGame
