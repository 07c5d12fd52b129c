#pragma once
// Skins bought with money one at a time, at a price set by how many are unlocked; the bought
// skin is drawn at random among the locked ones.
#include "toolkit/ECSGame/MoneySkin.h"
#include "toolkit/ECSGame/PlayerMoneyController.h"
#include "toolkit/ECSGame/SkinsController.h"

namespace KestruneTools::ECSGame {

class MoneySkinController : public SkinsControllerT<MoneySkin> {
public:
    // The items of the scene's MoneySkinsViewConfig (throws std::logic_error without one).
    std::vector<const SkinViewConfig*> viewConfigs() const override;
    virtual int GetSkinPrice(int unlockedSkinsCount) const = 0;

    int nextSkinPrice() const { return GetSkinPrice(unlockedSkinsCount()); }
    static Player::Money::PlayerMoneyController* moneyController();
    bool enoughMoney() const;
    bool buySkinAvailable() const { return anySkinLocked() && enoughMoney(); }
    // Pays the price and unlocks (and selects) a random locked skin; nothing without a locked
    // skin or enough money.
    void BuyRandomSkin();
};

}  // namespace KestruneTools::ECSGame
