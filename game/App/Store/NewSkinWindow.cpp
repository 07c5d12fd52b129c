/*
 * Binds the single button to closing and swaps in a skin's icon, if the window has an image for
 * it.
 */
#include "game/App/Store/NewSkinWindow.h"

namespace Brodix {

void NewSkinWindow::Awake() {
    if (_tryButton) _tryButton->onClick.Add(engine::Ref<NewSkinWindow>(this), [this] { OnTryButtonPressed(); });
}

void NewSkinWindow::Show() {
    UI::Viv3AWindow::Show();
    SetShown(true);
}

void NewSkinWindow::SetSkin(const BrodixSkinViewConfig& config) {
    if (_skinImage) _skinImage->sprite = config.ico;
}

}  // namespace Brodix
