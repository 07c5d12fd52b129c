#pragma once
// The skins shop: a tab per skin kind (thread and hand skins), each a page of skin cells, and
// a free-coins button that pays `_moneyToAdd` coins through the coin payout after an earned
// rewarded video (getCoins_rv); the window stays open and the button can be used again.
//
// The free-coins button is guarded: a press is ignored while its video runs. The video's
// answer is bound to the window: it is dropped when the window has been destroyed, and an
// answer that arrives after the window was closed (or shown anew) clears the guard and grants
// nothing.
//
// Built on the toolkit's Window; the game windows' common base (closing handlers, the shared
// press guard) takes over Show, Close and the guard when it exists.
#include "game/App/Store/StoreTab.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Widgets/Button.h"
#include "toolkit/UI/Window.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Brodix {

class BrodixSkinsWindow : public KestruneTools::UI::Window {
public:
    // --- Set in the template ---
    std::vector<engine::Ref<StoreTab>> _tabs;
    engine::Ref<ui::Button> _closeButton;
    engine::Ref<ui::Button> _getCoinsButton;
    int _moneyToAdd = 500;

    bool _buttonPressed = false;  // the press guard of the free-coins button

    // Clears the guard, shows the window and writes "<UI_Claim> <coins>" on the free-coins
    // button's first label.
    virtual void Show();
    virtual void Close();
    void OnTabPressed(StoreTab& tab);
    void OnGetClicked();
    bool TryPressButton();

    // What the free-coins button reads.
    std::string ClaimText() const;

protected:
    void Awake() override;
    void Start() override;

private:
    int shownSerial_ = 0;  // raised by every Show: an answer for an earlier showing is stale

    BOOST_DESCRIBE_CLASS(BrodixSkinsWindow, (KestruneTools::UI::Window), (_tabs, _closeButton, _getCoinsButton, _moneyToAdd),
                         (), ())
};

}  // namespace Brodix
