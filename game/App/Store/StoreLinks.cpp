#include "game/App/Store/StoreLinks.h"

#include "game/App/Money/BrodixMoneyController.h"
#include "platform/base/Log.h"
#include "toolkit/ECSGame/Controller.h"

namespace Brodix {

void StoreLinks::PayCoins(int coins) {
    if (coinPayout.Run(coins)) return;
    if (auto* money = KestruneTools::ECSGame::Controller::Get<BrodixMoneyController>()) {
        money->AddMoney(coins, false);
        return;
    }
    engine::Log::Error("no money controller to credit {0} coins", coins);
}

void StoreLinks::Reset() {
    coinPayout = nullptr;
    sparkTipButton = nullptr;
}

}  // namespace Brodix
