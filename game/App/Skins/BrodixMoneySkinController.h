#pragma once
// The framework's money skins with the game's prices, announcing activations like the game's
// own skin kinds. Without a money-skins config in the scene it has no skins (the world still
// builds).
#include "platform/engine/Scene/Event.h"
#include "toolkit/ECSGame/MoneySkinController.h"
#include "toolkit/HcUtils/Characters/ISkinController.h"

namespace Brodix {

class BrodixMoneySkinController : public KestruneTools::ECSGame::MoneySkinController, public HcUtils::ISkinController {
public:
    engine::Event<int> SkinActivated;

    std::vector<const KestruneTools::ECSGame::SkinViewConfig*> viewConfigs() const override;
    void ActivateSkin(int ind) override;
    // priceBase x priceMul^(unlockedSkinsCount - 1), the power in single precision taken to the
    // nearest whole number (halves to even): 200, 400, 800 ... for 1, 2, 3 ...; 0 for none
    // unlocked. Held at the int range.
    int GetSkinPrice(int unlockedSkinsCount) const override;

    engine::EventHandle Subscribe(std::function<void(int)> action) override { return SkinActivated.Add(std::move(action)); }
    void Unsubscribe(engine::EventHandle handle) override { SkinActivated.Remove(handle); }
    void InvokeSkinActivated(int ind) override { SkinActivated.Invoke(ind); }
    int GetSkinInd() const override { return activeSkinInd(); }
};

}  // namespace Brodix
