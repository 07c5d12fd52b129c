#pragma once
// Offers 500 coins for a rewarded video (getCoins_rv), or no thanks. An earned video sets
// GetPressed, pays the coins through the coin payout and closes the window; an unearned one
// leaves it open. Both buttons share the press guard, which stays set while the video runs.
// The video's answer is bound to the window: dropped when the window has been destroyed, and
// granting nothing when it arrives after the window was closed or shown anew.
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Widgets/Button.h"
#include "game/App/UI/Viv3AWindow.h"

#include <boost/describe/class.hpp>

namespace Brodix {

class GetCoinsWindow : public UI::Viv3AWindow {
public:
    static constexpr int kCoins = 500;

    // --- Set in the template ---
    engine::Ref<ui::Button> getButton;
    engine::Ref<ui::Button> noThanksButton;

    // --- Result ---
    bool GetPressed = false;  // set when the coins were granted

    // Clears the guard and GetPressed, then shows the window.
    void Show() override;
    void OnGetClicked();
    void OnNoThanksClicked();

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(GetCoinsWindow, (UI::Viv3AWindow), (getButton, noThanksButton), (), ())
};

}  // namespace Brodix
