/*
 * Feeds the money counter and its income line from the player entity's money record, which is read
 * afresh for each value. Update lets the base class roll the balance, then rolls the income by the
 * same formula and speed.
 */
#include "toolkit/ECSGame/Money/PlayerMoneyView.h"

#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/ECSGame/IsPlayer.h"
#include "toolkit/ECSGame/PlayerMoneyController.h"
#include "toolkit/core/Time/GameTime.h"

namespace KestruneTools::ECSGame::Player::Money {

namespace {
// The player's money record; zero-filled while the world has no (single) player.
PlayerMoney Data() {
    const ecs::Entity e = ECSUtils::GetSingleEntity<IsPlayer>(true);
    if (e.IsNull() || !ECSUtils::HasComponent<PlayerMoney>(e)) return {};
    return ECSUtils::GetComponentData<PlayerMoney>(e);
}
}  // namespace

void PlayerMoneyView::Awake() {
    // The base class keeps a separate static instance, so without this call
    // PlayerCurrencyView::instance() would not find this counter.
    PlayerCurrencyView::Awake();
    instance_ = engine::Ref<PlayerMoneyView>(this);
}

double PlayerMoneyView::realValue() const { return Data().amount; }

double PlayerMoneyView::realIncome() { return Data().income; }

void PlayerMoneyView::ShowValue(double value) {
    if (ui::Label* label = money.get()) label->SetText(ToShownMoney(value, dollarSign));
}

void PlayerMoneyView::ShowIncome(double value) {
    shownIncome = value;
    if (ui::Label* label = income.get()) {
        const std::string amount = ToShownMoney(value, dollarSign);
        // An amount that formats to nothing clears the label, so no bare plus sign and unit are
        // left behind.
        label->SetText(amount.empty() ? std::string() : "+" + amount + " /min");
    }
}

void PlayerMoneyView::Show(double value, double incomeValue) {
    shownValue = value;
    ShowValue(value);
    ShowIncome(incomeValue);
}

void PlayerMoneyView::Update() {
    PlayerCurrencyView::Update();
    ShowIncome(Roll(shownIncome, realIncome(), addSpeed, GameTime::deltaTime()));
}

}  // namespace KestruneTools::ECSGame::Player::Money
