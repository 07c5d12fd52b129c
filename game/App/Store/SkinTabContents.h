#pragma once
// The page of one skin kind in the skins window: a cell per configured skin, built once
// (LoadItems) from `_itemTemplate` under `_itemsParent`, with the saved state of each skin. A
// press buys the skin when it is affordable and equips it; a skin out of reach pulses the
// page's get-coins button instead. While the page is enabled it refreshes its cells once on
// enabling and then within a second of every change of the player's coins, so a skin that
// becomes affordable glows once (the announcement is saved by the controller).
//
// Ownership: the cells are children of `_itemsParent` and live as long as the window; the
// page keeps Refs to them. The controller is the root's and is never owned here.
#include "game/App/Skins/BrodixSkinController.h"
#include "game/App/Store/BrodixSkinItemView.h"
#include "game/App/Store/TabContents.h"
#include "platform/engine/Scene/Routine.h"
#include "platform/engine/Scene/Template.h"
#include "platform/ui/Widgets/Button.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace Brodix {

class SkinTabContents : public TabContents {
public:
    // --- Set in the template ---
    engine::TemplateAsset _itemTemplate;  // one cell, carrying a BrodixSkinItemView

    // --- State ---
    std::vector<engine::Ref<BrodixSkinItemView>> items;

    // The kind's controller; null (logged by the callers) without a root.
    virtual BrodixSkinController* SkinController() const = 0;

    void LoadItems() override;
    void ActivateItem(int index) override;
    void UpdateItems() override;
    void OnItemButtonPressed(int index) override;

    // The button that leads to more coins; it pulses when a press cannot pay for a skin.
    virtual ui::Button* GetCoinsButton() const = 0;
    // Scale from 1 to 1.3 over 0.2 s and back.
    void PulseGetCoinsButton();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // A cell's press: first the get-coins pulse for a skin out of reach, then the purchase.
    void OnCellPressed(int index);
    engine::Routine WatchMoney();
    double Money() const;

    engine::RoutineHandle watch_{};
    bool watching_ = false;

    BOOST_DESCRIBE_CLASS(SkinTabContents, (TabContents), (_itemTemplate), (), ())
};

}  // namespace Brodix
