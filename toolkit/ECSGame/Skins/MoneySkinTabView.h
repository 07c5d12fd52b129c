#pragma once
// The money-skins tab: its items and a button that buys a random locked skin, with the price
// of the next skin. The button shows while the tab is active and some skin is locked, and can
// be pressed (each frame) only while the player can afford it.
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Core/Label.h"
#include "toolkit/ECSGame/MoneySkin.h"
#include "toolkit/ECSGame/MoneySkinController.h"
#include "toolkit/ECSGame/Skins/SkinsTabViewT.h"

namespace KestruneTools::ECSGame {

class MoneySkinTabView : public SkinsTabViewT<MoneySkin> {
public:
    // Values of the template.
    engine::Ref<ui::Button> unlockButton;
    engine::Ref<ui::Label> unlockPriceText;

    std::string TabName() const override { return "Skins"; }
    std::string TabHint() const override { return "Unlock random skin."; }
    void UpdateView() override;

    void OnUnlockRandomSkinPressed();
    bool enoughMoney() const;
    MoneySkinController* moneySkins() const { return dynamic_cast<MoneySkinController*>(controller()); }

protected:
    void Awake() override;
    void Update() override;

    BOOST_DESCRIBE_CLASS(MoneySkinTabView, (SkinsTabViewT<MoneySkin>), (unlockButton, unlockPriceText), (), ())
};

}  // namespace KestruneTools::ECSGame
