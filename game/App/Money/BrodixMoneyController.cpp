/*
 * Wraps the framework's balance so that changes made through its add, pay and multiply calls are
 * announced. Each of these reads the exact balance, lets the framework do the work, then passes
 * the old value to RaiseChanged. Before the framework's start, OnInited makes sure the player
 * entity carries the balance record.
 */
#include "game/App/Money/BrodixMoneyController.h"

#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/ECSGame/PlayerController.h"
#include "toolkit/core/Utils/MathUtils.h"

#include <climits>
#include <cmath>
#include <limits>

namespace Brodix {

int BrodixMoneyController::amount() const {
    const double exact = exactAmount();
    // Beyond the float range the narrowing itself is undefined; such a balance fits no int.
    if (std::isfinite(exact) && std::fabs(exact) > static_cast<double>(std::numeric_limits<float>::max()))
        return INT_MIN;
    // Single precision drops units above 2^24: a balance of 16777217 reads 16777216.
    const float single = static_cast<float>(exact);
    return KestruneTools::Utils::RoundToInt(static_cast<double>(single));
}

void BrodixMoneyController::InitDefault() {
    PlayerMoneyController::InitDefault();
    SetStartMoney(0);
}

void BrodixMoneyController::OnInited() {
    namespace ECSUtils = KestruneTools::ECSGame::ECSUtils;
    using KestruneTools::ECSGame::Player::PlayerController;
    using KestruneTools::ECSGame::Player::Money::PlayerMoney;
    const ecs::Entity player = PlayerController::entity();
    if (!ECSUtils::HasComponent<PlayerMoney>(player)) {
        // A balance kept on another entity moves onto the player, so the save keeps exactly one.
        PlayerMoney money{};
        // With no holder either, money stays value-initialised and the player gets a zero record.
        if (const ecs::Entity holder = ECSUtils::GetSingleEntity<PlayerMoney>(true); !holder.IsNull()) {
            money = ECSUtils::GetComponentData<PlayerMoney>(holder);
            ECSUtils::RemoveComponent<PlayerMoney>(holder);
        }
        ECSUtils::AddComponent(player, money);
    }
    // Runs last, so the framework's start finds the record on the player.
    PlayerMoneyController::OnInited();
}

void BrodixMoneyController::RaiseChanged(double before) {
    const double change = exactAmount() - before;
    // Listeners hear BalanceChanged before AmountChanged; a call that leaves the balance as it was
    // raises AmountChanged alone.
    if (change != 0) BalanceChanged.Invoke(change);
    AmountChanged.Invoke(amount());
}

void BrodixMoneyController::AddMoney(double income, bool regular) {
    // Taken before the framework call, because the credited sum can differ from income and is
    // known only as a difference.
    const double before = exactAmount();
    PlayerMoneyController::AddMoney(income, regular);
    RaiseChanged(before);
}

void BrodixMoneyController::PayMoney(double pay, const std::string& reason) {
    const double before = exactAmount();
    PlayerMoneyController::PayMoney(pay, reason);
    RaiseChanged(before);
}

void BrodixMoneyController::DebugMultiply(double multiplier) {
    const double before = exactAmount();
    PlayerMoneyController::DebugMultiply(multiplier);
    RaiseChanged(before);
}

}  // namespace Brodix
