#include "game/App/Store/TipsTabContents.h"

#include "game/App/BrodixHalcyraLinks.h"
#include "game/App/BrodixHalcyraManager.h"
#include "game/App/Money/BrodixTipsCountController.h"
#include "game/App/Skins/BrodixSkinViewConfigs.h"
#include "platform/base/Log.h"
#include "platform/engine/Instantiate.h"
#include "toolkit/ECSGame/Controller.h"

namespace Brodix {

const std::vector<BrodixTipsItemViewConfig>& TipsTabContents::ViewConfigs() {
    static const std::vector<BrodixTipsItemViewConfig> none;
    const BrodixSkinViewConfigs* configs = BrodixSkinViewConfigs::instance();
    return configs ? configs->tipItems : none;
}

std::vector<std::int64_t> TipsTabContents::PackIds() {
    std::vector<std::int64_t> ids;
    for (const BrodixTipsItemViewConfig& pack : ViewConfigs()) ids.push_back(pack.id);
    return ids;
}

void TipsTabContents::LoadItems() {
    if (!_itemTemplate) {
        engine::Log::Error("{0}: no cell template", gameObject().name());
        return;
    }
    // The wrapper turns pack indices into product ids through the scene's pack list.
    if (!BrodixHalcyraLinks::tipItemIds) BrodixHalcyraLinks::tipItemIds = PackIds;
    const BrodixHalcyraManager* sdk = BrodixHalcyraManager::instance();
    const std::vector<BrodixTipsItemViewConfig>& packs = ViewConfigs();
    for (int i = 0; i < static_cast<int>(packs.size()); ++i) {
        engine::SceneObject* cellObject = engine::Instantiate(_itemTemplate, _itemsParent ? _itemsParent.get() : &transform());
        BrodixTipItemView* cell = cellObject ? cellObject->GetComponent<BrodixTipItemView>() : nullptr;
        if (!cell) {
            engine::Log::Error("{0}: the cell template carries no hint-pack cell", gameObject().name());
            if (cellObject) engine::Destroy(cellObject);
            return;
        }
        cell->Init(i, packs[i], sdk ? sdk->GetLocalizedProductPrice(i) : std::string());
        cell->ButtonPressed.Add(engine::Ref<TipsTabContents>(this), [this](int index) { OnItemButtonPressed(index); });
        items.emplace_back(cell);
    }
    UpdateItems();
}

void TipsTabContents::OnItemButtonPressed(int index) {
    OnIAPChanged.Invoke(true);
    BrodixHalcyraManager* sdk = BrodixHalcyraManager::instance();
    if (!sdk) {
        engine::Log::Error("no SDK wrapper: hint pack {0} cannot be bought", index);
        OnSuccess(false, index);
        return;
    }
    sdk->Purchase(index, {this, [this](bool success, int item) { OnSuccess(success, item); }});
}

void TipsTabContents::OnSuccess(bool success, int index) {
    const std::vector<BrodixTipsItemViewConfig>& packs = ViewConfigs();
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
