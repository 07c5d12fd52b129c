#include "toolkit/ECSGame/PlayerMoneyController.h"

#include "platform/engine/Ref.h"
#include "toolkit/ECSGame/DurableProcess.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/ECSGame/IncomeMultiplier.h"
#include "toolkit/ECSGame/PlayerController.h"
#include "toolkit/core/GameTime.h"
#include "toolkit/core/Utils/MathUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace KestruneTools::ECSGame::Player::Money {

namespace {
PlayerMoneyController*& Instance() {
    static PlayerMoneyController* current = nullptr;
    return current;
}
}  // namespace

PlayerMoneyController* PlayerMoneyController::instance() {
    // A controller outlives its world only until the world is disposed; never hand out one
    // whose root has gone.
    PlayerMoneyController* current = Instance();
    return current && root() && root()->Get<PlayerMoneyController>() == current ? current : nullptr;
}

std::vector<RegularIncomeHistoryItem>& PlayerMoneyController::currSessionHistory() {
    static std::vector<RegularIncomeHistoryItem> history;
    return history;
}

PlayerMoney PlayerMoneyController::GetData() {
    return ECSUtils::GetComponentData<PlayerMoney>(PlayerController::entity());
}

template <class Change>
void PlayerMoneyController::ModifyData(Change&& change) {
    ECSUtils::ModifyComponent<PlayerMoney>(PlayerController::entity(), std::forward<Change>(change));
}

void PlayerMoneyController::InitDefault() { ECSUtils::AddComponent(PlayerController::entity(), PlayerMoney{}); }

void PlayerMoneyController::SetStartMoney(double value) {
    ModifyData([&](PlayerMoney& m) { m.amount = value; });
}

void PlayerMoneyController::OnInited() {
    Instance() = this;
    auto& history = currSessionHistory();
    history.clear();
    const int count = std::max(1, Utils::RoundToInt(HistoryLength() / IncomeUpdateInterval()));
    const double balance = amount();
    const float now = GameTime::time();
    for (int i = 0; i < count; ++i)
        history.push_back({now - static_cast<float>(i) / static_cast<float>(count) * HistoryLength(), balance / count});
}

void PlayerMoneyController::OnUpdate() {
    auto& history = currSessionHistory();
    const float now = GameTime::time();
    const float length = HistoryLength();
    while (!history.empty() && now > history.front().time + length) history.erase(history.begin());

    PlayerMoney data = GetData();
    data.remainingToUpdate -= deltaTime;
    if (data.remainingToUpdate <= 0) {
        data.remainingToUpdate = IncomeUpdateInterval();
        double sum = 0;
        for (const auto& item : history) {
            const double age = std::trunc(static_cast<double>(now - item.time));
            sum += item.amount * (length - age);
        }
        const double half = length / 2.0f;
        data.income = half == 0 ? 0 : sum * 60 / half / length;
    }
    ECSUtils::manager().SetComponentData<PlayerMoney>(PlayerController::entity(), data);
}

std::pair<double, float> PlayerMoneyController::GetIncomeMultiplierDuration() {
    double multiplier = 1.0;
    float secondsLeft = std::numeric_limits<float>::max();
    ECSUtils::ForEachEntityWith<IncomeMultiplier>([&](ecs::Entity e) {
        if (!ECSUtils::HasComponent<DurableProcess>(e)) return;
        const DurableProcess process = ECSUtils::GetComponentData<DurableProcess>(e);
        if (process.finished()) {
            ECSUtils::RemoveEntity(e);
            return;
        }
        multiplier *= ECSUtils::GetComponentData<IncomeMultiplier>(e).multiplier;
        secondsLeft = std::min(secondsLeft, process.remaining());
    });
    return {multiplier, secondsLeft};
}

void PlayerMoneyController::AddMoney(double income, bool regular) {
    income = incomeAdditionalMultiplier() * GetDurableIncomeMultiplier() * income;
    ModifyData([&](PlayerMoney& m) { m.amount += income; });
    if (regular) currSessionHistory().push_back({GameTime::time(), income});
}

ecs::Entity PlayerMoneyController::AddMultiplier(double multiplier, float duration) {
    return ECSUtils::CreateEntity(IncomeMultiplier{multiplier}, DurableProcess::Create(duration, 0, true));
}

void PlayerMoneyController::PayMoney(double pay, const std::string& reason) {
    onMoneySpent.Invoke(pay, amount(), reason);
    ModifyData([&](PlayerMoney& m) { m.amount -= pay; });
}

void PlayerMoneyController::DebugMultiply(double multiplier) {
    ModifyData([&](PlayerMoney& m) { m.amount = m.amount > 0 ? m.amount * multiplier : 1; });
}

}  // namespace KestruneTools::ECSGame::Player::Money
