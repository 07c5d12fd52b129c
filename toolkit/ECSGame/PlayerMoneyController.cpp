/*
 * Keeps the balance in the PlayerMoney component of the player entity and changes it through
 * read-modify-write helpers. Credits pass through AddMoney, which applies the running multipliers
 * and, for regular income, records the result in a session history. OnUpdate turns that history
 * into a per-minute estimate, writes it back, and only then advances soakings, because their
 * chunks credit the same component. A soaking moves from explosion to first delay to chunk
 * payments, and paused ones queue behind the running one. InitDefault needs the player entity to
 * exist, and OnInited must run before instance() can return this controller.
 */
#include "toolkit/ECSGame/PlayerMoneyController.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Ref.h"
#include "toolkit/ECSGame/DurableProcess.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/ECSGame/IncomeMultiplier.h"
#include "toolkit/ECSGame/LocationsController.h"
#include "toolkit/ECSGame/MoneySoaking.h"
#include "toolkit/ECSGame/PlayerController.h"
#include "toolkit/core/Time/GameTime.h"
#include "toolkit/core/Utils/MathUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace KestruneTools::ECSGame::Player::Money {

namespace {
// Returned by reference so that OnInited can replace the pointer; it is non-owning, and instance()
// checks it against the current root before handing it out.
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

// Returns a copy: changing it has no effect on the balance until it is written back with
// SetComponentData, as OnUpdate does.
PlayerMoney PlayerMoneyController::GetData() {
    return ECSUtils::GetComponentData<PlayerMoney>(PlayerController::entity());
}

// The template is private and defined here, so its callers must be in this file. It edits the
// stored component in place, which suits changes that must build on the current balance.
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
    // Seeds the estimate as if the present balance had been earned evenly over the history. With a
    // length of 30, an interval of 10 and a balance of 90, three entries of 30 are dated now, now
    // - 10 and now - 20. At least one entry is made, so the divisions by count are never by zero.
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
    // The timer restarts at the full interval and drops any overshoot, so a long frame gives one
    // estimate, not several.
    if (data.remainingToUpdate <= 0) {
        data.remainingToUpdate = IncomeUpdateInterval();
        double sum = 0;
        for (const auto& item : history) {
            // Each amount is weighted by the whole seconds it has left in the window, so recent
            // income counts more.
            const double age = std::trunc(static_cast<double>(now - item.time));
            sum += item.amount * (length - age);
        }
        // A steady income of r per second sums to about r x length x length / 2, so dividing by
        // half and by length gives r, and 60 makes it per minute. For length 30 and amounts of 30
        // aged 0, 10 and 20: 30 x (30 + 20 + 10) = 1800, then 1800 x 60 / 15 / 30 = 240. A zero
        // length gives 0 instead of dividing by zero.
        const double half = length / 2.0f;
        data.income = half == 0 ? 0 : sum * 60 / half / length;
    }
    // Writes the whole copy back, amount included. It must come before UpdateSoaking: written
    // afterwards, the older amount would wipe out the chunks just credited.
    ECSUtils::manager().SetComponentData<PlayerMoney>(PlayerController::entity(), data);
    UpdateSoaking();
}

// Running multipliers stack by multiplication: 2 with 40 seconds left and 3 with 15 seconds left
// give {6, 15}. An entity without a DurableProcess is ignored. Reading is not free of effects,
// since finished entities are removed on the way.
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

// The history receives the multiplied amount, so the estimate follows what was really credited.
// Soaked chunks pass regular = false and stay out of it.
void PlayerMoneyController::AddMoney(double income, bool regular) {
    income = incomeAdditionalMultiplier() * GetDurableIncomeMultiplier() * income;
    ModifyData([&](PlayerMoney& m) { m.amount += income; });
    if (regular) currSessionHistory().push_back({GameTime::time(), income});
}

ecs::Entity PlayerMoneyController::AddMultiplier(double multiplier, float duration) {
    return ECSUtils::CreateEntity(IncomeMultiplier{multiplier}, DurableProcess::Create(duration, 0, true));
}

// Listeners run while the balance is still untouched; the subtraction then works on the stored
// amount, so a change made by a listener is kept.
void PlayerMoneyController::PayMoney(double pay, const std::string& reason) {
    onMoneySpent.Invoke(pay, amount(), reason);
    ModifyData([&](PlayerMoney& m) { m.amount -= pay; });
}

void PlayerMoneyController::DebugMultiply(double multiplier) {
    ModifyData([&](PlayerMoney& m) { m.amount = m.amount > 0 ? m.amount * multiplier : 1; });
}

// ---- soaking

MoneySoakEffectBase* PlayerMoneyController::soakView() { return MoneySoakEffectBase::instance(); }

bool PlayerMoneyController::shouldSoak() { return !ECSUtils::manager().GetEntitiesWith<MoneySoaking>().empty(); }

// For a total of 10 in 4 chunks, k = 1 to 4 gives 2, 5, 8 and 10 (2.5 goes to 2, 7.5 to 8), so the
// chunks are 2, 3, 3 and 2.
double PlayerMoneyController::SoakedAmount(double total, int count, int k) {
    if (count < 1) count = 1;
    return Utils::RoundHalfEven(static_cast<double>(k) * total / count);
}

void PlayerMoneyController::AddMoneySoaked(double income, double additionalMultiplier, CurrencyType currency) {
    // An infinity or NaN added to the balance could not be paid off again, so it is stopped before
    // either payment path.
    if (!std::isfinite(income)) {
        engine::Log::Error("AddMoneySoaked: the amount {0} is not a number of money; nothing is paid", income);
        return;
    }
    MoneySoakEffectBase* view = soakView();
    if (!view) {
        engine::Log::Error("AddMoneySoaked({0}): no coin-burst effect in the scene; the money is added at once", income);
        if (currency == CurrencyType::Soft) AddMoney(income, false);
        return;
    }
    double locationMultiplier = 1;
    if (auto* locations = Get<Locations::LocationsController>()) locationMultiplier = locations->multiplier();
    const double product = incomeAdditionalMultiplier() * GetDurableIncomeMultiplier() * additionalMultiplier;
    // The location's own multiplier is divided out, so it alone does not count as a bonus: with a
    // location multiplier of 2, a product of 2 gives 1 and no bonus, a product of 4 gives 2 and a
    // bonus. The margin above 1 absorbs rounding. additionalMultiplier affects this flag, not the
    // sum paid.
    const bool bonus = product / locationMultiplier > static_cast<double>(1.001f);
    // A soaking that finds another one running waits for it, its process paused.
    DurableProcess process = DurableProcess::Create(view->explosionDuration, 0, false);
    // Asked before the new entity is created; afterwards the soaking would find itself and wait.
    process.paused = shouldSoak();
    ECSUtils::CreateEntity(MoneySoaking{MoneySoaking::State::Explosion, currency, income, 0, bonus}, process);
}

// Does nothing while an unpaused soaking exists, even one whose phase has just finished, so
// calling it repeatedly never starts a second.
void PlayerMoneyController::StartNextWaitingSoaking() {
    ecs::EntityManager& m = ECSUtils::manager();
    for (const ecs::Entity e : m.GetEntitiesWith<MoneySoaking>()) {
        if (!m.HasComponent<DurableProcess>(e)) continue;
        DurableProcess p = m.GetComponentData<DurableProcess>(e);
        if (!p.paused) return;  // one is running already
    }
    for (const ecs::Entity e : m.GetEntitiesWith<MoneySoaking>()) {
        if (!m.HasComponent<DurableProcess>(e)) continue;
        DurableProcess p = m.GetComponentData<DurableProcess>(e);
        p.paused = false;
        m.SetComponentData(e, p);
        return;
    }
}

void PlayerMoneyController::UpdateSoaking() {
    ecs::EntityManager& m = ECSUtils::manager();
    // Handles are copied first: a finished soaking destroys its entity.
    const std::vector<ecs::Entity> soakings = m.GetEntitiesWith<MoneySoaking>();
    if (soakings.empty()) return;
    const MoneySoakEffectBase* view = soakView();
    if (!view) {
        // Logged once per run, since this is reached on every update; the soakings are kept and
        // continue when an effect appears.
        static bool reported = false;
        if (!reported) engine::Log::Error("money soaking waits: there is no coin-burst effect in the scene");
        reported = true;
        return;
    }
    // A soaking saved by an older run may be waiting with none running (or none may have been
    // started after a load): let the first one go.
    StartNextWaitingSoaking();
    for (const ecs::Entity e : soakings) {
        if (!m.Exists(e) || !m.HasComponent<MoneySoaking>(e) || !m.HasComponent<DurableProcess>(e)) continue;
        DurableProcess process = m.GetComponentData<DurableProcess>(e);
        if (process.paused || !process.finished()) continue;
        MoneySoaking soaking = m.GetComponentData<MoneySoaking>(e);
        switch (soaking.state) {
            case MoneySoaking::State::Explosion:
                soaking.state = MoneySoaking::State::FirstAddingDelay;
                // This delay plus the first chunk's wait equals one coin's flight, so money first
                // arrives as the first coin lands: for a flight of 0.3 and a gap of 0.1, 0.2 + 0.1
                // = 0.3.
                process = DurableProcess::Create(view->particleFlyDuration - view->timeBetweenParticlesLaunch, 0, false);
                break;
            case MoneySoaking::State::FirstAddingDelay:
                soaking.state = MoneySoaking::State::AddingMoney;
                process = DurableProcess::Create(view->timeBetweenParticlesLaunch, 0, false);
                break;
            case MoneySoaking::State::AddingMoney: {
                const int count = view->particlesCount;
                // Paying the difference of two rounded running totals keeps rounding errors from
                // adding up. With particlesCount 0 the first chunk is also the last and pays the
                // whole rounded total.
                const double before = SoakedAmount(soaking.totalIncome, count, soaking.moneyChunksCompleted);
                soaking.moneyChunksCompleted += 1;
                const double after = SoakedAmount(soaking.totalIncome, count, soaking.moneyChunksCompleted);
                // The record is written before the money: a save in between never pays twice.
                const bool last = soaking.moneyChunksCompleted >= count;
                if (last) {
                    ECSUtils::RemoveEntity(e);
                } else {
                    // Restarts the same gap for the next chunk and drops the overshoot, so a
                    // soaking pays at most one chunk per update.
                    process.elapsed = 0;
                    m.SetComponentData(e, soaking);
                    m.SetComponentData(e, process);
                }
                if (soaking.currency == CurrencyType::Soft) AddMoney(after - before, false);
                // Works only after the finished entity is removed: its process is unpaused and
                // would still count as running.
                if (last) StartNextWaitingSoaking();
                continue;
            }
        }
        m.SetComponentData(e, soaking);
        m.SetComponentData(e, process);
    }
}

}  // namespace KestruneTools::ECSGame::Player::Money
