/*
 * Registers the coin counter and the soak effect as scene components under their string names,
 * bringing in the framework's money views first when they are not there yet.
 */
#include "game/App/Money/RegisterMoneyTypes.h"

#include "game/App/Money/BrodixMoneySoakEffect.h"
#include "game/App/Money/BrodixMoneyView.h"
#include "platform/engine/Scene/ComponentTypes.h"
#include "toolkit/ECSGame/Money/RegisterMoneyViews.h"

namespace Brodix {

void RegisterMoneyTypes(reflect::Registry& registry) {
    // The counter's name stands for the whole set: once it is found, neither component is
    // registered again.
    if (engine::ComponentTypes::Find("Brodix.BrodixMoneyView")) return;
    if (!engine::ComponentTypes::Find("KestruneTools.ECSGame.Player.Money.PlayerMoneyView"))
        KestruneTools::ECSGame::Player::Money::RegisterMoneyViews(registry);
    engine::RegisterComponent<BrodixMoneyView>(registry, "Brodix.BrodixMoneyView")
        .Base<KestruneTools::ECSGame::Player::Money::PlayerMoneyView>();
    engine::RegisterComponent<BrodixMoneySoakEffect>(registry, "Brodix.BrodixMoneySoakEffect");
}

}  // namespace Brodix
