/*
 * Gives the scene its bonus look on waking when the levels controller reports a bonus level, or
 * whenever the B key is pressed, whatever the level. Without a game root or controller the
 * ordinary look stays.
 */
#include "game/App/Levels/BonusLevelCheker.h"

#include "game/App/Levels/BrodixLevelsController.h"
#include "platform/engine/Input/Shortcuts.h"
#include "toolkit/ECSGame/GameRoot.h"

namespace Brodix {

void BonusLevelCheker::Awake() {
    KestruneTools::ECSGame::GameRoot* root = KestruneTools::ECSGame::GameRoot::instance.get();
    const BrodixLevelsController* levels = root ? root->Get<BrodixLevelsController>() : nullptr;
    if (levels && levels->isBonusLevel) ApplyBonusLook();
}

void BonusLevelCheker::Update() {
    if (engine::Shortcuts::Pressed(SDLK_b)) ApplyBonusLook();
}

void BonusLevelCheker::ApplyBonusLook() {
    if (render::MeshRenderer* background = _background.get()) {
        background->color = _bonusLevelMaterial.color;
        // A bonus material with no texture only changes the colour; the background keeps its own
        // picture.
        if (_bonusLevelMaterial.texture) background->texture = _bonusLevelMaterial.texture;
    }
    if (render::ParticleSystem* stars = _stars.get()) stars->Play();
    applied_ = true;
}

}  // namespace Brodix
