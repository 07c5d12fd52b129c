/*
 * Joins the selector's static list in Start and, when told an index, toggles its objects, skipping
 * empty entries.
 */
#include "game/App/Store/BrodixSkinView.h"

#include "game/App/Store/BrodixSelectorView.h"

namespace Brodix {

void BrodixSkinView::Start() { BrodixSelectorView::AddSkin(*this); }

void BrodixSkinView::SetActiveSkin(int index) {
    for (int i = 0; i < static_cast<int>(skins.size()); ++i)
        if (skins[i]) skins[i]->SetActive(i == index);
}

}  // namespace Brodix
