#pragma once
// The soft-money counter: the balance of the player entity rolling toward its value, and an
// optional income line "+<money> /min" rolling toward the income estimate (tracked in
// `shownIncome` even without a label). Publishes itself as PlayerMoneyView::instance() and
// PlayerCurrencyView::instance(); the coin burst flies its coins to this counter's icon.
#include "toolkit/ECSGame/Money/PlayerCurrencyView.h"

namespace KestruneTools::ECSGame::Player::Money {

class PlayerMoneyView : public PlayerCurrencyView {
public:
    // Values of the template.
    engine::Ref<ui::Label> income;  // may be absent
    bool dollarSign = true;

    // State.
    double shownIncome = 0;

    static PlayerMoneyView* instance() { return instance_.get(); }

    // The player's balance (0 while there is no player entity).
    double realValue() const override;
    // The player's income estimate per minute (0 while there is none).
    static double realIncome();
    void ShowValue(double value) override;
    virtual void ShowIncome(double value);
    void Show(double value, double incomeValue);

protected:
    void Awake() override;
    void Update() override;

private:
    inline static engine::Ref<PlayerMoneyView> instance_;

    BOOST_DESCRIBE_CLASS(PlayerMoneyView, (PlayerCurrencyView), (income, dollarSign), (), ())
};

}  // namespace KestruneTools::ECSGame::Player::Money
