/*
 * Trades one rewarded video for a fixed sum of coins, then closes. The press guard is taken before
 * the video is requested and released only by an answer that belongs to the showing still on
 * screen.
 */
#include "game/App/Store/GetCoinsWindow.h"

#include "game/App/Store/StoreLinks.h"
#include "game/App/Windows/WindowAds.h"
#include "platform/base/Log.h"

namespace Brodix {

void GetCoinsWindow::Awake() {
    engine::Ref<GetCoinsWindow> self(this);
    if (getButton) getButton->onClick.Add(self, [this] { OnGetClicked(); });
    if (noThanksButton) noThanksButton->onClick.Add(self, [this] { OnNoThanksClicked(); });
}

void GetCoinsWindow::Show() {
    UI::Viv3AWindow::Show();
    GetPressed = false;
    SetShown(true);
}

void GetCoinsWindow::OnGetClicked() {
    if (!TryPressButton()) return;
    const std::uint64_t showing = showingNumber();
    WindowAds::RewardedShow({this, [this, showing](bool earned) {
                           if (showing != showingNumber() || !shown()) {
                               if (earned) engine::Log::Info("coins video answered after the window closed: nothing granted");
                               return;
                           }
                           // Released before the result is looked at, so an unearned video leaves
                           // both buttons usable.
                           ResetButtonPressed();
                           if (!earned) return;
                           // Set ahead of Close, so that code reacting to the close can already
                           // read the result.
                           GetPressed = true;
                           StoreLinks::PayCoins(kCoins);
                           Close();
                       }},
                      AdPlacement::getCoins_rv);
}

void GetCoinsWindow::OnNoThanksClicked() {
    if (!TryPressButton()) return;
    Close();
}

}  // namespace Brodix
