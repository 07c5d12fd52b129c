#include "game/App/Store/GetCoinsWindow.h"

#include "game/App/BrodixHalcyraManager.h"
#include "game/App/Store/StoreLinks.h"
#include "platform/base/Log.h"

namespace Brodix {

void GetCoinsWindow::Awake() {
    engine::Ref<GetCoinsWindow> self(this);
    if (getButton) getButton->onClick.Add(self, [this] { OnGetClicked(); });
    if (noThanksButton) noThanksButton->onClick.Add(self, [this] { OnNoThanksClicked(); });
}

void GetCoinsWindow::Show() {
    _buttonPressed = false;
    GetPressed = false;
    ++shownSerial_;
    SetShown(true);
}

void GetCoinsWindow::Close() { SetShown(false); }

bool GetCoinsWindow::TryPressButton() {
    if (_buttonPressed) return false;
    _buttonPressed = true;
    return true;
}

void GetCoinsWindow::OnGetClicked() {
    if (!TryPressButton()) return;
    BrodixHalcyraManager* sdk = BrodixHalcyraManager::instance();
    if (!sdk) {
        engine::Log::Error("no SDK wrapper: no coins video");
        _buttonPressed = false;
        return;
    }
    const int serial = shownSerial_;
    sdk->RewardedShow({this, [this, serial](bool earned) {
                           if (serial != shownSerial_ || !shown()) {
                               if (earned) engine::Log::Info("coins video answered after the window closed: nothing granted");
                               return;
                           }
                           _buttonPressed = false;
                           if (!earned) return;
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
