#pragma once
// One tab of a shop window: its button, its selected and unselected looks and its page
// (the TabContents on the same object, taken at creation). At creation the tab builds its
// page's cells once, for the rest of the run. A press on the button of an unselected tab
// raises TabPressed; the window then selects it (Show(true)) and deselects the others.
#include "game/App/Store/TabContents.h"
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Event.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/ui/Widgets/Button.h"

#include <boost/describe/class.hpp>

namespace Brodix {

class StoreTab : public engine::Component {
public:
    // --- Set in the template ---
    engine::Ref<ui::Button> _tabButton;
    engine::Ref<engine::SceneObject> _tabActive;    // the selected look
    engine::Ref<engine::SceneObject> _tabInactive;  // the unselected look

    // --- State ---
    engine::Ref<TabContents> _contents;
    bool Selected = false;
    engine::Event<StoreTab&> TabPressed;

    // Selected = show, the looks follow, and the page is shown or hidden when it differs.
    void Show(bool show);
    void OnTabButtonPressed();
    // Builds the page's cells again (nothing calls it).
    void Init();

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(StoreTab, (engine::Component), (_tabButton, _tabActive, _tabInactive), (), ())
};

}  // namespace Brodix
