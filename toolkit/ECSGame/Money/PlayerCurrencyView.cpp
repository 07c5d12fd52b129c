/*
 * Moves a displayed number toward the value a derived counter supplies. Update asks realValue,
 * steps shownValue with Roll and writes it through the virtual ShowValue, so a subclass can change
 * the text and keep the rolling.
 */
#include "toolkit/ECSGame/Money/PlayerCurrencyView.h"

#include "toolkit/Services/Vibration.h"
#include "toolkit/core/Time/GameTime.h"
#include "toolkit/core/Utils/MathUtils.h"
#include "toolkit/core/Utils/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace KestruneTools::ECSGame::Player::Money {

void PlayerCurrencyView::Awake() { instance_ = engine::Ref<PlayerCurrencyView>(this); }

std::string PlayerCurrencyView::ToShownMoney(double amount, bool dollarSign) {
    return Utils::ToShownMoney(amount, dollarSign);
}

void PlayerCurrencyView::ShowValue(double value) {
    if (ui::Label* label = money.get()) label->SetText(ToShownMoney(value, false));
}

void PlayerCurrencyView::Show(double value) {
    shownValue = value;
    ShowValue(value);
}

void PlayerCurrencyView::Bump() {
    Vibration::Vibrate();
    if (UI::TweenInTime* tween = moneyIcoTween.get()) tween->PlayOnce();
}

double PlayerCurrencyView::Roll(double value, double target, float speed, float deltaTime) {
    if (std::isnan(target)) return value;
    // Stepping can't bring back an infinite or NaN shown value, so it jumps to the target.
    if (!std::isfinite(value)) return target;
    const double size = std::max(std::fabs(value), std::fabs(target));
    // From 0 toward 200 at speed 10, a frame of 0.02 seconds moves the number by 40.
    return Utils::MoveTowards(value, target, size * speed * deltaTime);
}

void PlayerCurrencyView::Update() {
    shownValue = Roll(shownValue, realValue(), addSpeed, GameTime::deltaTime());
    ShowValue(shownValue);
}

}  // namespace KestruneTools::ECSGame::Player::Money
