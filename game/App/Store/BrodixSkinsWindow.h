#pragma once
// The skins shop: a tab per skin kind (thread and hand skins), each a page of skin cells, and
// a free-coins button that pays `_moneyToAdd` coins through the coin payout after an earned
// rewarded video (getCoins_rv); the window stays open and the button can be used again.
//
// The free-coins button is guarded: a press is ignored while its video runs. The video's
// answer is bound to the window: it is dropped when the window has been destroyed, and an
// answer that arrives after the window was closed (or shown anew) clears the guard and grants
// nothing.
#include "game/App/Store/StoreTab.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Widgets/Button.h"
#include "game/App/UI/Viv3AWindow.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Brodix {

class BrodixSkinsWindow : public UI::Viv3AWindow {
public:
    // --- Set in the template ---
    std::vector<engine::Ref<StoreTab>> _tabs;
    engine::Ref<ui::Button> _closeButton;
    engine::Ref<ui::Button> _getCoinsButton;
    int _moneyToAdd = 500;

    // Clears the guard, shows the window and writes "<UI_Claim> <coins>" on the free-coins
    // button's first label.
    void Show() override;
    void OnTabPressed(StoreTab& tab);
    void OnGetClicked();

    // What the free-coins button reads.
    std::string ClaimText() const;

protected:
    void Awake() override;
    void Start() override;

    BOOST_DESCRIBE_CLASS(BrodixSkinsWindow, (UI::Viv3AWindow), (_tabs, _closeButton, _getCoinsButton, _moneyToAdd),
                         (), ())
};

}  // namespace Brodix
