#pragma once
// The monkey run's books: the coins and hints the player held when the ledger first saw the
// controllers, and every credit and every cost of either since, as the money and hints
// controllers report them (their BalanceChanged events). Balanced(saved) tells whether a
// balance read back from the save equals start + credits - costs.
//
// The ledger does not own the controllers: it subscribes with the owner that the caller passes
// (a component whose destruction drops the handlers) and follows the root to a new controller
// when the world is rebuilt, keeping its sums.
#include "game/App/Money/BrodixMoneyController.h"
#include "game/App/Money/BrodixTipsCountController.h"
#include "platform/engine/Scene/Ref.h"

#include <cstdint>

namespace Brodix {

class MonkeyLedger {
public:
    struct Account {
        double start = 0;
        double credits = 0;  // sum of the positive changes
        double costs = 0;    // sum of the magnitudes of the negative changes
        int creditCount = 0;
        int costCount = 0;
        double expected() const { return start + credits - costs; }
        void Record(double change);
    };

    // Subscribes to the controllers (either may be null) unless they are the ones already
    // followed. The first call with a controller takes that balance as the start.
    template <class Owner>
    void Follow(const engine::Ref<Owner>& owner, BrodixMoneyController* money, BrodixTipsCountController* tips);

    bool started() const { return moneyStarted_ && tipsStarted_; }
    const Account& coins() const { return coins_; }
    const Account& hints() const { return hints_; }
    Account& coins() { return coins_; }
    Account& hints() { return hints_; }

    // Whether a saved balance equals what the books expect. Coins compare within a
    // millionth of a coin (the balance is a double that multipliers may make fractional).
    bool CoinsBalanced(double saved) const;
    bool HintsBalanced(std::int64_t saved) const;

private:
    void StartMoney(BrodixMoneyController& money);
    void StartTips();

    Account coins_;
    Account hints_;
    const void* money_ = nullptr;
    const void* tips_ = nullptr;
    bool moneyStarted_ = false;
    bool tipsStarted_ = false;
};


template <class Owner>
void MonkeyLedger::Follow(const engine::Ref<Owner>& owner, BrodixMoneyController* money,
                          BrodixTipsCountController* tips) {
    if (money && money != money_) {
        money_ = money;
        if (!moneyStarted_) StartMoney(*money);
        money->BalanceChanged.Add(owner, [this](double change) { coins_.Record(change); });
    }
    if (tips && tips != tips_) {
        tips_ = tips;
        if (!tipsStarted_) StartTips();
        tips->BalanceChanged.Add(owner, [this](int change) { hints_.Record(change); });
    }
}

}  // namespace Brodix
