#pragma once
// Offers 500 coins for a rewarded video (getCoins_rv), or no thanks. An earned video sets
// GetPressed, pays the coins through the coin payout and closes the window; an unearned one
// leaves it open. Both buttons share the press guard, which stays set while the video runs.
// The video's answer is bound to the window: dropped when the window has been destroyed, and
// granting nothing when it arrives after the window was closed or shown anew.
//
// Built on the toolkit's Window; the game windows' common base takes over Show, Close and the
// guard when it exists.
#include "platform/engine/Ref.h"
#include "platform/ui/Widgets/Button.h"
#include "toolkit/UI/Window.h"

#include <boost/describe/class.hpp>

namespace Brodix {

class GetCoinsWindow : public KestruneTools::UI::Window {
public:
    static constexpr int kCoins = 500;

    // --- Set in the template ---
    engine::Ref<ui::Button> getButton;
    engine::Ref<ui::Button> noThanksButton;

    // --- Result and guard ---
    bool GetPressed = false;  // set when the coins were granted
    bool _buttonPressed = false;

    // Clears the guard and GetPressed, then shows the window.
    virtual void Show();
    virtual void Close();
    void OnGetClicked();
    void OnNoThanksClicked();
    bool TryPressButton();

protected:
    void Awake() override;

private:
    int shownSerial_ = 0;

    BOOST_DESCRIBE_CLASS(GetCoinsWindow, (KestruneTools::UI::Window), (getButton, noThanksButton), (), ())
};

}  // namespace Brodix
