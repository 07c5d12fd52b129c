/*
 * Keeps the hint balance in a single ECS record and announces its changes. Reads go to the record
 * itself, so the controller holds no second copy of the number. Both writers create a missing
 * record first, then raise BalanceChanged with the real difference before AmountChanged. UseTip
 * spends through AddTips, so a spent hint reaches both events as well.
 */
#include "game/App/Money/BrodixTipsCountController.h"

#include "game/Sewing/Config/GameConfig.h"
#include "toolkit/ECSGame/ECSUtils.h"

#include <algorithm>
#include <cstdint>

namespace Brodix {

namespace ECSUtils = KestruneTools::ECSGame::ECSUtils;

ecs::Entity BrodixTipsCountController::Entity() { return ECSUtils::GetSingleEntity<::TipsCount>(true); }

int BrodixTipsCountController::TipsCount() {
    const ecs::Entity e = Entity();
    return e.IsNull() ? 0 : ECSUtils::GetComponentData<::TipsCount>(e).count;
}

bool BrodixTipsCountController::PayedHint() { return GameConfig::Current().hintPrice > 0; }

void BrodixTipsCountController::InitDefault() {
    Controller::InitDefault();
    ECSUtils::CreateEntity(::TipsCount{GameConfig::Current().startHintsCount});
}

void BrodixTipsCountController::OnInited() {
    Controller::OnInited();
    // A record that is already present is kept, so the starting count does not overwrite a loaded
    // balance.
    if (Entity().IsNull()) InitDefault();
}

bool BrodixTipsCountController::UseTip(bool force) {
    if (!force && !PayedHint()) {
        if (TipsCount() < 1) return false;
        // The events are raised inside this call, so their handlers still see the earlier value of
        // TipUsedOnThisLevel.
        AddTips(-1);
    }
    TipUsedOnThisLevel = true;
    return true;
}

void BrodixTipsCountController::AddTips(int count) {
    if (Entity().IsNull()) InitDefault();
    const int old = TipsCount();
    ECSUtils::ModifyComponent<::TipsCount>(Entity(), [&](::TipsCount& t) {
        // In 64 bits: the sum of two ints may not fit one.
        const std::int64_t sum = std::int64_t{t.count} + count;
        // With 2 hints, a count of -5 sums to -3 and is stored as 0; BalanceChanged then carries
        // -2 while AmountChanged carries -5.
        t.count = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, kMaxTips));
    });
    // Both within 0 .. kMaxTips after a clamp, unless the record held more: in 64 bits.
    const std::int64_t moved = std::int64_t{TipsCount()} - old;
    if (moved != 0) BalanceChanged.Invoke(static_cast<int>(std::clamp<std::int64_t>(moved, INT32_MIN, INT32_MAX)));
    AmountChanged.Invoke(count);
}

void BrodixTipsCountController::SetTipsCount(int count) {
    if (Entity().IsNull()) InitDefault();
    // Read before the write, because the difference cannot be worked out afterwards.
    const int old = TipsCount();
    ECSUtils::ModifyComponent<::TipsCount>(Entity(), [&](::TipsCount& t) { t.count = count; });
    const std::int64_t change = std::int64_t{count} - old;
    const int clampedChange = static_cast<int>(std::clamp<std::int64_t>(change, INT32_MIN, INT32_MAX));
    if (change != 0) BalanceChanged.Invoke(clampedChange);
    AmountChanged.Invoke(static_cast<int>(std::clamp<std::int64_t>(change, INT32_MIN, INT32_MAX)));
}

}  // namespace Brodix
