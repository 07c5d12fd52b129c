#pragma once
// The page of one shop tab: a parent that is shown while the tab is selected and the cells
// built under `_itemsParent`. Subclasses build their cells once (LoadItems, called by the
// StoreTab at its creation), refresh them (UpdateItems) and answer a cell's press
// (OnItemButtonPressed). The page owns nothing but its scene children.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Event.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Scene/Transform.h"

#include <boost/describe/class.hpp>

namespace Brodix {

class TabContents : public engine::Component {
public:
    // --- Set in the template ---
    engine::Ref<engine::SceneObject> _contentsParent;  // the page; active exactly while shown
    engine::Ref<engine::Transform> _itemsParent;       // where the cells are built

    // --- State ---
    bool Shown = false;
    int _lastActiveSkinInd = -1;  // the equipped cell, -1 before the cells exist
    double _lastMoney = -1;       // the balance the money watch last saw

    engine::Event<bool> ShownChanged;

    virtual void LoadItems() = 0;
    virtual void ActivateItem(int index) = 0;
    virtual void UpdateItems() = 0;
    virtual void OnItemButtonPressed(int index) = 0;
    virtual void OnShownChanged(bool /*shown*/) {}
    // `_contentsParent` active exactly when `show`; a change of Shown raises ShownChanged.
    virtual void Show(bool show);

    BOOST_DESCRIBE_CLASS(TabContents, (), (_contentsParent, _itemsParent), (), ())
};

}  // namespace Brodix
