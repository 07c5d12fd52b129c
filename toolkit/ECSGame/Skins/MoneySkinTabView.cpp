/*
 * Adds buying to the skins tab. The controller decides price, affordability and what is locked;
 * this view asks it each time and keeps no copy.
 */
#include "toolkit/ECSGame/Skins/MoneySkinTabView.h"

#include "toolkit/core/Utils/NumberFormat.h"

namespace KestruneTools::ECSGame {

void MoneySkinTabView::Awake() {
    if (ui::Button* button = unlockButton.get())
        button->onClick.Add(engine::Ref<MoneySkinTabView>(this), [this] { OnUnlockRandomSkinPressed(); });
}

// Polled every frame because the player's money can change without UpdateView being called.
void MoneySkinTabView::Update() {
    if (ui::Button* button = unlockButton.get()) {
        const MoneySkinController* c = moneySkins();
        button->interactable = c && c->buySkinAvailable();
    }
}

bool MoneySkinTabView::enoughMoney() const {
    const MoneySkinController* c = moneySkins();
    return c && c->enoughMoney();
}

// The base call comes first, so the items are refreshed even when there is no money controller.
void MoneySkinTabView::UpdateView() {
    SkinsTabViewT<MoneySkin>::UpdateView();
    const MoneySkinController* c = moneySkins();
    if (!c) return;
    if (ui::Button* button = unlockButton.get()) button->gameObject().SetActive(isActiveTab && c->anySkinLocked());
    if (ui::Label* label = unlockPriceText.get()) label->SetText(Utils::ToStringWithSuffixes(c->nextSkinPrice()));
}

// Refreshes whether or not a skin was bought, so the items, the next price and the button's
// visibility follow the controller.
void MoneySkinTabView::OnUnlockRandomSkinPressed() {
    if (MoneySkinController* c = moneySkins()) c->BuyRandomSkin();
    UpdateView();
}

}  // namespace KestruneTools::ECSGame
