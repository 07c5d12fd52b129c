/*
 * Forwards shop requests to hooks or live objects found at call time, and falls back when one is
 * absent, so a caller needs no check of its own.
 */
#include "game/App/Store/StoreLinks.h"

#include "game/App/Money/BrodixMoneyController.h"
#include "game/App/Money/BrodixMoneySoakEffect.h"
#include "platform/base/Log.h"
#include "toolkit/ECSGame/Controller.h"

namespace Brodix {

void StoreLinks::Purchase(int itemIndex, services::SdkCallback<bool, int> onSuccess) {
    if (purchase) {
        purchase(itemIndex, std::move(onSuccess));
        return;
    }
    engine::Log::Error("hint pack {0} asked without the SDK wrapper: not bought", itemIndex);
    // The callback runs before Purchase returns here, so a caller must be ready for an answer
    // inside its own call.
    onSuccess.Run(false, itemIndex);
}

void StoreLinks::PayCoins(int coins) {
    if (BrodixMoneySoakEffect* payout = BrodixMoneySoakEffect::instance()) {
        payout->Explode(coins);
        return;
    }
    if (auto* money = KestruneTools::ECSGame::Controller::Get<BrodixMoneyController>()) {
        money->AddMoney(coins, false);
        return;
    }
    engine::Log::Error("no money controller to credit {0} coins", coins);
}

void StoreLinks::Reset() {
    purchase = nullptr;
    localizedPrice = nullptr;
    sparkTipButton = nullptr;
}

}  // namespace Brodix
