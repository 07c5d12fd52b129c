#include "toolkit/ECSGame/SkinsController.h"

namespace KestruneTools::ECSGame {

// Keeps lock flags in a buffer and the selection in a component, both on the same entity, so the
// entity must exist before InitDefault runs. Index 0 starts selected even if that skin is locked.
void SkinsController::InitDefault() {
    const ecs::Entity e = entity();
    ECSUtils::AddComponent(e, SkinsData{0});
    const auto list = ECSUtils::AddBuffer<Skin>(e);
    for (const SkinViewConfig* config : viewConfigs()) list.Add(Skin{!config->startUnlocked});
}

void SkinsController::ActivateSkin(int ind) {
    ECSUtils::ModifyComponent<SkinsData>(entity(), [&](SkinsData& d) { d.activeSkinInd = ind; });
}

void SkinsController::UnlockSkin(int ind) {
    ECSUtils::ModifyItem(skins(), ind, [](Skin& s) { s.locked = false; });
    // ActivateSkin is virtual, so a subclass's override also runs on unlocking.
    ActivateSkin(ind);
}

int SkinsController::unlockedSkinsCount() const {
    return ECSUtils::Count(skins(), [](const Skin& s) { return !s.locked; });
}

}  // namespace KestruneTools::ECSGame
