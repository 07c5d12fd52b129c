/*
 * Ties two buttons to one static action that takes a factor, so division by ten is a
 * multiplication by 0.1. The panel keeps no balance of its own.
 */
#include "toolkit/DebugTools/Framework/PlayerMoneyDebugView.h"

#include "platform/base/Log.h"
#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/ECSGame/PlayerMoneyController.h"

namespace KestruneTools {

void PlayerMoneyDebugView::AwakePlaying() {
    x10 = &AddControl<DebugButton>("x10");
    x10->onClick.Add([] { Multiply(10); });
    div10 = &AddControl<DebugButton>("/10");
    div10->sameLine = true;
    div10->onClick.Add([] { Multiply(0.1); });
}

void PlayerMoneyDebugView::Multiply(double multiplier) {
    using ECSGame::Player::Money::PlayerMoneyController;
    // Root and controller are looked up on each press, and a missing root ends in the same logged
    // error as a missing controller.
    ECSGame::GameRoot* root = ECSGame::GameRoot::instance.get();
    PlayerMoneyController* money = root ? root->Get<PlayerMoneyController>() : nullptr;
    if (!money) {
        engine::Log::Error("the money cannot be multiplied: there is no money controller");
        return;
    }
    money->DebugMultiply(multiplier);
}

}  // namespace KestruneTools
