/*
 * Builds a page of skin cells and keeps them in step with a skin controller and the player's
 * money. A cell's index is also its skin's index in the controller, so items must keep the order
 * of viewConfigs. Presses come in through OnCellPressed, which buys or equips and then refreshes
 * every cell. While the page is enabled, a routine also refreshes it when the balance changes.
 */
#include "game/App/Store/SkinTabContents.h"

#include "game/App/Money/BrodixMoneyController.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/tween/TargetTweens.h"

namespace Brodix {

void SkinTabContents::LoadItems() {
    BrodixSkinController* controller = SkinController();
    if (!controller) {
        engine::Log::Error("{0}: no skins controller, no cells", gameObject().name());
        return;
    }
    if (!_itemTemplate) {
        engine::Log::Error("{0}: no cell template", gameObject().name());
        return;
    }
    const std::vector<const BrodixSkinViewConfig*> configs = controller->viewConfigs();
    for (int i = 0; i < static_cast<int>(configs.size()); ++i) {
        engine::SceneObject* cellObject = engine::Instantiate(_itemTemplate, _itemsParent ? _itemsParent.get() : &transform());
        BrodixSkinItemView* cell = cellObject ? cellObject->GetComponent<BrodixSkinItemView>() : nullptr;
        if (!cell) {
            engine::Log::Error("{0}: the cell template carries no skin cell", gameObject().name());
            if (cellObject) engine::Destroy(cellObject);
            // Every cell comes from the same template, so the first failure ends the load instead
            // of logging once per skin.
            return;
        }
        cell->Init(i, *configs[i], controller->IsLocked(i), controller->IsBought(i));
        cell->ButtonPressed.Add(engine::Ref<SkinTabContents>(this), [this](int index) { OnCellPressed(index); });
        cell->UpdateView();
        items.emplace_back(cell);
    }
    _lastActiveSkinInd = controller->activeSkinInd();
    // The controller's index may lie outside the list, in which case no cell is marked as
    // equipped.
    if (_lastActiveSkinInd >= 0 && _lastActiveSkinInd < static_cast<int>(items.size()) && items[_lastActiveSkinInd]) {
        items[_lastActiveSkinInd]->Activated = true;
        items[_lastActiveSkinInd]->Selected = true;
    }
    // The refresh inside the loop ran before affordability and the equipped mark were set; this
    // one draws both.
    UpdateItems();
}

void SkinTabContents::UpdateItems() {
    BrodixSkinController* controller = SkinController();
    if (!controller) return;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        BrodixSkinItemView* cell = items[i].get();
        if (!cell) continue;
        cell->EnoughMoney = controller->IsEnoughMoneyToBuy(i);
        cell->UpdateView();
        if (controller->TryShowAvailable(i)) cell->PlayBecameAvailable();
    }
}

// Changes flags only; the caller refreshes the cells. With 2 equipped and 5 pressed, cell 5 is
// marked, cell 2 is cleared and 5 is remembered. Pressing the equipped index again must not clear
// its own mark, hence the inequality test.
void SkinTabContents::ActivateItem(int index) {
    BrodixSkinController* controller = SkinController();
    if (!controller || index < 0 || index >= static_cast<int>(items.size())) return;
    controller->ActivateSkin(index);
    if (items[index]) items[index]->Activated = true;
    if (_lastActiveSkinInd >= 0 && _lastActiveSkinInd != index && _lastActiveSkinInd < static_cast<int>(items.size()) &&
        items[_lastActiveSkinInd])
        items[_lastActiveSkinInd]->Activated = false;
    _lastActiveSkinInd = index;
}

void SkinTabContents::OnItemButtonPressed(int index) {
    BrodixSkinController* controller = SkinController();
    if (!controller) return;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        BrodixSkinItemView* cell = items[i].get();
        if (!cell) continue;
        if (i != index) {
            cell->Selected = false;
            continue;
        }
        if (controller->IsLocked(i)) continue;  // neither bought nor equipped; the walk goes on
        if (!controller->IsBought(i)) {
            // Leaving here skips ActivateItem, so the skin equipped before stays equipped.
            if (!controller->TryBuy(i)) break;  // not paid: nothing bought, nothing equipped
            cell->Bought = true;
        }
        cell->Selected = true;
        ActivateItem(index);
        break;
    }
    // Runs for failed presses too, and for all cells, because one purchase can make other skins
    // unaffordable.
    UpdateItems();
}

void SkinTabContents::OnCellPressed(int index) {
    BrodixSkinController* controller = SkinController();
    // Only points the player to the coins button; the press is still handled below, and the cell's
    // own flash follows after this handler returns.
    if (controller && !controller->IsBought(index) && !controller->IsEnoughMoneyToBuy(index)) PulseGetCoinsButton();
    OnItemButtonPressed(index);
}

void SkinTabContents::PulseGetCoinsButton() {
    ui::Button* button = GetCoinsButton();
    if (!button) return;
    engine::Transform& t = button->transform();
    auto& tweens = tween::TweenManager::Instance();
    tweens.Kill(&t);
    // A pulse killed midway can leave the button enlarged. Without this reset the next one would
    // start from that size and return to it.
    t.SetLocalScale(glm::vec3(1.0f));
    tween::TargetTweens::Scale(t, 1.3f, 0.2f)->SetLoops(2, tween::LoopType::Yoyo);
}

double SkinTabContents::Money() const {
    auto* money = BrodixSkinController::MoneyController();
    return money ? money->exactAmount() : 0.0;
}

void SkinTabContents::OnEnable() {
    // Catches up on changes made while the page was disabled; before LoadItems the list is empty
    // and nothing happens.
    UpdateItems();
    _lastMoney = Money();
    // Stops an earlier watcher first, so that no two run side by side.
    if (watching_) StopRoutine(watch_);
    watch_ = StartRoutine(WatchMoney());
    watching_ = true;
}

void SkinTabContents::OnDisable() {
    if (watching_) StopRoutine(watch_);
    watching_ = false;
}

// Has no exit of its own and relies on OnDisable to stop it. A balance going from 300 to 800 is
// noticed at the next check, up to about a second later.
engine::Routine SkinTabContents::WatchMoney() {
    while (true) {
        co_await engine::WaitSeconds(1.0f);
        const double now = Money();
        if (now != _lastMoney) {
            UpdateItems();
            _lastMoney = now;
        }
    }
}

}  // namespace Brodix
