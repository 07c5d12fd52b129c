#include "game/App/Store/BrodixSkinsWindow.h"

#include "game/App/BrodixHalcyraManager.h"
#include "game/App/Store/StoreLinks.h"
#include "platform/base/Log.h"
#include "platform/services/PublisherSdk.h"
#include "platform/ui/Core/Label.h"

#include <fmt/format.h>

namespace Brodix {

void BrodixSkinsWindow::Awake() {
    engine::Ref<BrodixSkinsWindow> self(this);
    for (auto& tab : _tabs)
        if (tab) tab->TabPressed.Add(self, [this](StoreTab& t) { OnTabPressed(t); });
    if (_closeButton) _closeButton->onClick.Add(self, [this] { Close(); });
    if (_getCoinsButton) _getCoinsButton->onClick.Add(self, [this] { OnGetClicked(); });
}

void BrodixSkinsWindow::Start() {
    if (!_tabs.empty() && _tabs.front()) OnTabPressed(*_tabs.front());
}

std::string BrodixSkinsWindow::ClaimText() const {
    const std::string claim = services::PublisherSdk::installed() ? services::PublisherSdk::Get().Translate("UI_Claim") : "UI_Claim";
    return fmt::format("{0} {1}", claim, _moneyToAdd);
}

void BrodixSkinsWindow::Show() {
    _buttonPressed = false;
    ++shownSerial_;
    SetShown(true);
    if (!_getCoinsButton) return;
    if (auto* label = _getCoinsButton->gameObject().GetComponentInChildren<ui::Label>(true)) label->SetText(ClaimText());
}

void BrodixSkinsWindow::Close() { SetShown(false); }

bool BrodixSkinsWindow::TryPressButton() {
    if (_buttonPressed) return false;
    _buttonPressed = true;
    return true;
}

void BrodixSkinsWindow::OnTabPressed(StoreTab& tab) {
    if (tab.Selected) return;
    for (auto& t : _tabs)
        if (t) t->Show(t.get() == &tab);
}

void BrodixSkinsWindow::OnGetClicked() {
    if (!TryPressButton()) return;
    BrodixHalcyraManager* sdk = BrodixHalcyraManager::instance();
    if (!sdk) {
        engine::Log::Error("no SDK wrapper: no free-coins video");
        _buttonPressed = false;
        return;
    }
    const int serial = shownSerial_;
    sdk->RewardedShow({this, [this, serial](bool earned) {
                           if (serial == shownSerial_) _buttonPressed = false;
                           const bool current = serial == shownSerial_ && shown();
                           if (!earned) return;
                           if (!current) {
                               engine::Log::Info("free-coins video answered after the skins window closed: nothing granted");
                               return;
                           }
                           StoreLinks::PayCoins(_moneyToAdd);
                       }},
                      AdPlacement::getCoins_rv);
}

}  // namespace Brodix
