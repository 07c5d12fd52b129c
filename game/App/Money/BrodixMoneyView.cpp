#include "game/App/Money/BrodixMoneyView.h"

#include "game/App/Money/BrodixMoneyController.h"
#include "platform/engine/Scene/Ref.h"
#include "toolkit/ECSGame/GameRoot.h"

namespace Brodix {

BrodixMoneyController* BrodixMoneyView::Controller() {
    KestruneTools::ECSGame::GameRoot* root = KestruneTools::ECSGame::GameRoot::instance.get();
    return root ? root->Get<BrodixMoneyController>() : nullptr;
}

void BrodixMoneyView::Start() {
    PlayerCurrencyView::Show(realValue());
    if (BrodixMoneyController* c = Controller()) {
        changed_ = c->AmountChanged.Add(engine::Ref<BrodixMoneyView>(this), [this](int) { PlayerCurrencyView::Show(realValue()); });
    }
}

void BrodixMoneyView::OnDestroy() {
    // The handler is bound to this view and skipped once it is gone; the live controller (if
    // any) also drops it now.
    if (BrodixMoneyController* c = Controller()) c->AmountChanged.Remove(changed_);
    PlayerMoneyView::OnDestroy();
}

}  // namespace Brodix
