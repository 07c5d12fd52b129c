#pragma once
// The game's coin counter: it jumps to the balance whenever the coins controller reports a
// change (and once before its first frame) instead of rolling towards it every frame.
// The handler it adds to the controller's AmountChanged is bound to this component, so a
// destroyed counter is never called.
#include "platform/engine/Scene/Event.h"
#include "toolkit/ECSGame/Money/PlayerMoneyView.h"

#include <boost/describe/class.hpp>

namespace Brodix {

class BrodixMoneyController;

class BrodixMoneyView : public KestruneTools::ECSGame::Player::Money::PlayerMoneyView {
public:
    // The root's coins controller; null without a root or one without it.
    static BrodixMoneyController* Controller();

protected:
    void Start() override;
    // Nothing: the number changes only on a change of the balance.
    void Update() override {}
    void OnDestroy() override;

private:
    engine::EventHandle changed_;

    BOOST_DESCRIBE_CLASS(BrodixMoneyView, (KestruneTools::ECSGame::Player::Money::PlayerMoneyView), (), (), ())
};

}  // namespace Brodix
