/*
 * Runs the skins shop: it switches tabs and trades a rewarded video for coins. Button and tab
 * events are bound in Awake, and Start opens the first tab through the same path as a press. The
 * video answers later through a callback, so each request remembers the showing it was made in.
 */
#include "game/App/Store/BrodixSkinsWindow.h"

#include "game/App/Store/StoreLinks.h"
#include "game/App/Windows/WindowAds.h"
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
    // Without an installed SDK the raw key is used, so 500 coins read "UI_Claim 500".
    const std::string claim = services::PublisherSdk::installed() ? services::PublisherSdk::Get().Translate("UI_Claim") : "UI_Claim";
    return fmt::format("{0} {1}", claim, _moneyToAdd);
}

void BrodixSkinsWindow::Show() {
    UI::Viv3AWindow::Show();
    SetShown(true);
    if (!_getCoinsButton) return;
    if (auto* label = _getCoinsButton->gameObject().GetComponentInChildren<ui::Label>(true)) label->SetText(ClaimText());
}

void BrodixSkinsWindow::OnTabPressed(StoreTab& tab) {
    if (tab.Selected) return;
    // Tells every tab, not just the pressed one, so the previous page is hidden in the same pass.
    for (auto& t : _tabs)
        if (t) t->Show(t.get() == &tab);
}

void BrodixSkinsWindow::OnGetClicked() {
    if (!TryPressButton()) return;
    const std::uint64_t showing = showingNumber();
    WindowAds::RewardedShow({this, [this, showing](bool earned) {
                           // A later showing has a guard of its own, which an old answer must not
                           // release.
                           if (showing == showingNumber()) ResetButtonPressed();
                           // The number alone is not enough: the window may have been closed
                           // without being shown again.
                           const bool current = showing == showingNumber() && shown();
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
