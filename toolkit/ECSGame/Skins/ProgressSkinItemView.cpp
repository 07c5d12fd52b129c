/*
 * Draws a progress skin as an icon with a second, partly filled image over it. The member
 * UpdateView gets the number from the controller, and the static Show does the drawing without
 * needing an item.
 */
#include "toolkit/ECSGame/Skins/ProgressSkinItemView.h"

#include "toolkit/ECSGame/ProgressSkinController.h"
#include "toolkit/ECSGame/ProgressSkinsViewConfig.h"

#include <algorithm>
#include <cmath>

namespace KestruneTools::ECSGame {

void ProgressSkinItemView::UpdateView() {
    SkinItemViewT<ProgressSkin>::UpdateView();
    float progress = 0;
    // An index outside the controller's skins leaves progress at 0 and is not passed to
    // GetProgress.
    if (auto* c = dynamic_cast<ProgressSkinController*>(controller()); c && skinInd >= 0 && skinInd < c->skinsCount())
        progress = c->GetProgress(skinInd);
    Show(ico.get(), icoFilled.get(), skinInd, progress);
}

void ProgressSkinItemView::Show(ui::Image* ico, ui::Image* icoFilled, int skinInd, float progress) {
    if (const ProgressSkinsViewConfig* configs = ProgressSkinsViewConfig::instance();
        configs && skinInd >= 0 && skinInd < static_cast<int>(configs->items.size())) {
        const ProgressSkinViewConfig& item = configs->items[static_cast<std::size_t>(skinInd)];
        if (ico && item.ico) ico->sprite = *item.ico;
        if (icoFilled && item.icoFilled) icoFilled->sprite = *item.icoFilled;
    }
    // NaN is tested first because std::clamp would pass it through; 1.3 becomes 1.
    if (icoFilled) icoFilled->fillAmount = std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f);
}

}  // namespace KestruneTools::ECSGame
