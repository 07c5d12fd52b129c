#pragma once
// The hint-pack page of the store: a cell per pack of the scene's configured tipItems, with
// the store's localised price, built once. A press buys the pack through the SDK wrapper; the
// page raises OnIAPChanged(true) before the purchase and OnIAPChanged(false) after its answer,
// whatever the answer, so the store's fader is always lifted. Only a reported success for a
// pack of the list grants its hints. An answer arriving after the page was destroyed is
// dropped.
#include "game/App/Skins/BrodixTipsItemViewConfig.h"
#include "game/App/Store/BrodixTipItemView.h"
#include "game/App/Store/TabContents.h"
#include "platform/engine/Scene/Template.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace Brodix {

class TipsTabContents : public TabContents {
public:
    // --- Set in the template ---
    engine::TemplateAsset _itemTemplate;  // one cell, carrying a BrodixTipItemView

    // --- State ---
    std::vector<engine::Ref<BrodixTipItemView>> items;
    engine::Event<bool> OnIAPChanged;  // true while a purchase runs

    // The scene's hint packs (empty without BrodixSkinViewConfigs).
    static const std::vector<BrodixTipsItemViewConfig>& ViewConfigs();

    void LoadItems() override;
    void ActivateItem(int /*index*/) override {}
    void UpdateItems() override {}
    void OnItemButtonPressed(int index) override;
    void OnSuccess(bool success, int index);

    BOOST_DESCRIBE_CLASS(TipsTabContents, (TabContents), (_itemTemplate), (), ())
};

}  // namespace Brodix
