/*
 * Polls the equipped money skin every frame and passes a changed index on to the listed views.
 */
#include "game/App/Store/BrodixSelectorView.h"

#include "game/App/Skins/BrodixMoneySkinController.h"
#include "toolkit/ECSGame/Controller.h"

#include <algorithm>

namespace Brodix {

void BrodixSelectorView::Update() {
    const auto* controller = KestruneTools::ECSGame::Controller::Get<BrodixMoneySkinController>();
    if (!controller) return;
    const int index = controller->GetSkinInd();
    if (index == lastSkinIndex) return;
    lastSkinIndex = index;
    // Must come before the loop, which dereferences every Ref without testing it.
    std::erase_if(ActiveSkins, [](const engine::Ref<BrodixSkinView>& v) { return !v; });
    for (auto& view : ActiveSkins) view->SetActiveSkin(index);
}

}  // namespace Brodix
