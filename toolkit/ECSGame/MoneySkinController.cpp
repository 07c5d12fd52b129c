/*
 * Sells a random locked skin for the player's money and hands out the skin view configs held by
 * the scene's config.
 */
#include "toolkit/ECSGame/MoneySkinController.h"

#include "toolkit/ECSGame/MoneySkinsViewConfig.h"
#include "toolkit/core/Utils/Collections.h"

#include <stdexcept>

namespace KestruneTools::ECSGame {

std::vector<const SkinViewConfig*> MoneySkinController::viewConfigs() const {
    const MoneySkinsViewConfig* config = MoneySkinsViewConfig::instance();
    if (!config) throw std::logic_error("money skins need a MoneySkinsViewConfig in the scene");
    std::vector<const SkinViewConfig*> out;
    // The pointers lead into the config's own list, so they hold only while that config lives and
    // its items stay in place.
    for (const auto& item : config->items) out.push_back(&item);
    return out;
}

Player::Money::PlayerMoneyController* MoneySkinController::moneyController() {
    return Get<Player::Money::PlayerMoneyController>();
}

bool MoneySkinController::enoughMoney() const {
    return Player::Money::PlayerMoneyController::GetData().amount >= nextSkinPrice();
}

void MoneySkinController::BuyRandomSkin() {
    if (!anySkinLocked() || !enoughMoney()) return;
    Player::Money::PlayerMoneyController* money = moneyController();
    // Checked before paying, so a missing controller throws with no money taken and no skin
    // unlocked.
    if (!money) throw std::logic_error("buying a skin needs the root's money controller");
    // The price depends on the unlocked count, so it is taken before UnlockSkin changes that.
    money->PayMoney(GetSkinPrice(unlockedSkinsCount()), "");
    std::vector<int> locked;
    for (int i = 0, n = skinsCount(); i < n; ++i)
        if (IsLocked(i)) locked.push_back(i);
    UnlockSkin(Utils::RandomElement(locked, 0));
}

}  // namespace KestruneTools::ECSGame
