/*
 * Connects the store page to its window: Awake loads the cells and listens for purchase changes,
 * which drive the fader.
 */
#include "game/App/Store/BrodixStoreWindow.h"

#include "game/App/Store/StoreLinks.h"
#include "platform/base/Log.h"

namespace Brodix {

void BrodixStoreWindow::Awake() {
    engine::Ref<BrodixStoreWindow> self(this);
    if (_closeButton) _closeButton->onClick.Add(self, [this] { Close(); });
    if (!_contents) {
        engine::Log::Error("the store window has no hint-pack page");
        return;
    }
    _contents->LoadItems();
    _contents->OnIAPChanged.Add(self, [this](bool running) { OnIAPChanged(running); });
}

void BrodixStoreWindow::Show() {
    UI::Viv3AWindow::Show();
    SetShown(true);
}

// The flag tells only start from end, so the hint button sparkles however the purchase turned out.
void BrodixStoreWindow::OnIAPChanged(bool running) {
    if (fader) fader->SetActive(running);
    if (!running) StoreLinks::SparkTipButton();
}

}  // namespace Brodix
