#pragma once
// The player's balance on the player entity: adding and paying money, timed income
// multipliers and a per-minute income estimate from the steady income of the last
// HistoryLength seconds, and the money soaking that pays a reward out coin by coin while the
// coin burst plays. The game's money controller derives from it; register it to update after
// PlayerController.
//
// Soaking: AddMoneySoaked creates a MoneySoaking entity timed by a DurableProcess (saved with
// the world, so a soaking interrupted by quitting resumes after the next load; it does not tick
// offline). Each chunk is a whole amount, paid(k) - paid(k - 1) with paid(k) = k x total /
// coins rounded half to even, so the chunks add up exactly to the rounded total. One soaking
// runs at a time: one started while another runs waits, its process paused, and starts when
// the running one has paid its last chunk, so both sums are paid exactly and in order.
#include "platform/engine/Scene/Event.h"
#include "toolkit/ECSGame/Controller.h"
#include "toolkit/ECSGame/CurrencyType.h"
#include "toolkit/ECSGame/MoneySoakEffectBase.h"
#include "toolkit/ECSGame/PlayerMoney.h"
#include "toolkit/ECSGame/RegularIncomeHistoryItem.h"

#include <string>
#include <utility>
#include <vector>

namespace KestruneTools::ECSGame::Player::Money {

class PlayerMoneyController : public Controller {
public:
    // The controller of the last world initialisation (nullptr before the first).
    static PlayerMoneyController* instance();
    // Steady income of this run; reseeded at every world initialisation, never saved.
    static std::vector<RegularIncomeHistoryItem>& currSessionHistory();
    // (pay, balance before paying, reason), raised before the money is taken.
    engine::Event<double, double, const std::string&> onMoneySpent;

    void OnUpdate() override;
    void InitDefault() override;
    void OnInited() override;

    virtual float HistoryLength() const { return historyLength_; }
    virtual float IncomeUpdateInterval() const { return incomeUpdateInterval_; }
    // Adds income times the running multipliers; regular income feeds the estimate.
    virtual void AddMoney(double income, bool regular);
    // Starts a timed multiplier (ticking offline too); returns its entity.
    virtual ecs::Entity AddMultiplier(double multiplier, float duration);
    virtual double incomeAdditionalMultiplier() const { return 1; }
    // Takes money away; no balance check, the balance may go negative.
    virtual void PayMoney(double pay, const std::string& reason);
    // Debug cheat: a positive balance times multiplier, anything else becomes 1.
    virtual void DebugMultiply(double multiplier);

    double amount() const { return GetData().amount; }
    double income() const { return GetData().income; }
    double incomeMultiplier() { return incomeAdditionalMultiplier() * GetDurableIncomeMultiplier(); }

    void SetStartMoney(double value);
    static PlayerMoney GetData();
    // The product of the running multipliers and the shortest time left among them
    // (1 and the largest float when none runs). Expired multipliers are destroyed.
    std::pair<double, float> GetIncomeMultiplierDuration();
    double GetDurableIncomeMultiplier() { return GetIncomeMultiplierDuration().first; }
    void AddExpForMoney(double /*money*/) {}

    // ---- soaking
    // Starts paying `income` (unmultiplied: each chunk goes through AddMoney) in chunks timed
    // by the scene's coin-burst effect. Without an effect the soft money is added at once and
    // an error is logged, so nothing is lost.
    void AddMoneySoaked(double income, double additionalMultiplier, CurrencyType currency);
    // Some soaking is running or waiting.
    static bool shouldSoak();
    // The published coin-burst effect whose timing paces the chunks (null when none lives).
    static MoneySoakEffectBase* soakView();
    // paid(k): the money credited after k of `count` chunks of `total` (count below 1 reads 1).
    static double SoakedAmount(double total, int count, int k);

protected:
    // Advances the soakings whose phase has ended; part of OnUpdate, after the estimate.
    void UpdateSoaking();

private:
    // Lets the first waiting soaking (entity order) start its timeline.
    static void StartNextWaitingSoaking();

    template <class Change>
    static void ModifyData(Change&& change);

    float historyLength_ = 30;
    float incomeUpdateInterval_ = 10;
};

}  // namespace KestruneTools::ECSGame::Player::Money
