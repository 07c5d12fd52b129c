/*
 * Builds one cell per configured hint pack and carries a press through to the credited hints. The
 * pack's index links the steps: the cell receives it, the press and the purchase pass it on, and
 * the answer uses it to find the pack again.
 */
#include "game/App/Store/TipsTabContents.h"

#include "game/App/Money/BrodixTipsCountController.h"
#include "game/App/Skins/BrodixSkinViewConfigs.h"
#include "game/App/Store/StoreLinks.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/Instantiate.h"
#include "toolkit/ECSGame/Controller.h"

namespace Brodix {

const std::vector<BrodixTipsItemViewConfig>& TipsTabContents::ViewConfigs() {
    // The function returns a reference, so the empty case needs a list that outlives the call.
    static const std::vector<BrodixTipsItemViewConfig> none;
    const BrodixSkinViewConfigs* configs = BrodixSkinViewConfigs::instance();
    return configs ? configs->tipItems : none;
}

void TipsTabContents::LoadItems() {
    if (!_itemTemplate) {
        engine::Log::Error("{0}: no cell template", gameObject().name());
        return;
    }
    const std::vector<BrodixTipsItemViewConfig>& packs = ViewConfigs();
    for (int i = 0; i < static_cast<int>(packs.size()); ++i) {
        engine::SceneObject* cellObject = engine::Instantiate(_itemTemplate, _itemsParent ? _itemsParent.get() : &transform());
        BrodixTipItemView* cell = cellObject ? cellObject->GetComponent<BrodixTipItemView>() : nullptr;
        // Every pass instantiates the same template, so the first cell without the view ends the
        // loop.
        if (!cell) {
            engine::Log::Error("{0}: the cell template carries no hint-pack cell", gameObject().name());
            if (cellObject) engine::Destroy(cellObject);
            return;
        }
        cell->Init(i, packs[i], StoreLinks::LocalizedPrice(i));
        cell->ButtonPressed.Add(engine::Ref<TipsTabContents>(this), [this](int index) { OnItemButtonPressed(index); });
        items.emplace_back(cell);
    }
    UpdateItems();
}

void TipsTabContents::OnItemButtonPressed(int index) {
    // Raised first because the purchase may answer inside the call, as it does without a hook; the
    // other order would leave true as the last value.
    OnIAPChanged.Invoke(true);
    StoreLinks::Purchase(index, {this, [this](bool success, int item) { OnSuccess(success, item); }});
}

void TipsTabContents::OnSuccess(bool success, int index) {
    const std::vector<BrodixTipsItemViewConfig>& packs = ViewConfigs();
    // With 3 packs, an answer for item 3 skips the credit and goes straight to the final event.
    if (success && index >= 0 && index < static_cast<int>(packs.size())) {
        if (auto* tips = KestruneTools::ECSGame::Controller::Get<BrodixTipsCountController>()) {
            tips->AddTips(packs[index].tips);
        } else {
            engine::Log::Error("no hints controller: the {0} hints of pack {1} are not credited", packs[index].tips, index);
        }
        UpdateItems();
    }
    OnIAPChanged.Invoke(false);
}

}  // namespace Brodix
