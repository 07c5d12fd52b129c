#pragma once
// A counter for the hard currency, which the framework keeps no balance of: its real value is
// always -1. `notEnoughTween` is played by scene bindings, never by this class.
#include "toolkit/ECSGame/Money/PlayerCurrencyView.h"

namespace KestruneTools::ECSGame {

class HardCurrencyView : public Player::Money::PlayerCurrencyView {
public:
    engine::Ref<UI::TweenInTime> notEnoughTween;

    double realValue() const override { return -1; }

    BOOST_DESCRIBE_CLASS(HardCurrencyView, (Player::Money::PlayerCurrencyView), (notEnoughTween), (), ())
};

}  // namespace KestruneTools::ECSGame
