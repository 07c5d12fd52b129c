#pragma once
// The game's coins: the framework's player balance (a 64-bit float on the player entity) with a
// change event that the coin counter, the in-level buttons and the store listen to. No passive
// income is computed. One lives in the entity world, created by the game root.
//   money->AmountChanged.Add(owner, [](int coins) { ... });
#include "platform/engine/Scene/Event.h"
#include "toolkit/ECSGame/PlayerMoneyController.h"

#include <string>

namespace Brodix {

class BrodixMoneyController : public KestruneTools::ECSGame::Player::Money::PlayerMoneyController {
public:
    // The new balance as `amount()`, after every add, pay and debug multiply.
    engine::Event<int> AmountChanged;
    // The change of the exact balance, raised with AmountChanged: above 0 for a credit (after
    // the income multipliers), below 0 for a cost. Bookkeeping listens here, since the rounded
    // balance alone does not say how much was credited or spent.
    engine::Event<double> BalanceChanged;

    // The balance taken to single precision and then to the nearest whole number, halves to the
    // even neighbour (12.5 reads 12, 13.5 reads 14); INT_MIN when it does not fit an int.
    int amount() const;
    // The balance as the framework keeps it.
    double exactAmount() const { return PlayerMoneyController::amount(); }

    // Nothing per frame: no passive income is computed (and the framework's coin soaking, which
    // the game does not use, does not advance).
    void OnUpdate() override {}
    // The framework's zero balance record, then a start balance of 0.
    void InitDefault() override;
    // A loaded save without a balance (written before the game kept coins) gets a zero one
    // first; then the framework's start.
    void OnInited() override;
    void AddMoney(double income, bool regular) override;
    // No balance check here: callers check that the coins suffice.
    void PayMoney(double pay, const std::string& reason) override;
    void DebugMultiply(double multiplier) override;

private:
    // Raises BalanceChanged (when the balance moved) and AmountChanged.
    void RaiseChanged(double before);
};

}  // namespace Brodix
