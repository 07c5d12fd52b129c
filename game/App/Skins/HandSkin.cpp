/*
 * Looks up the config for an index in the root's hand skin controller and hands its icon to the
 * image and the sprite renderer; a missing root, controller or config leaves both untouched.
 */
#include "game/App/Skins/HandSkin.h"

#include "game/App/Skins/HandSkinController.h"
#include "toolkit/ECSGame/GameRoot.h"

namespace Sewing {

void HandSkin::SetSkin(int ind) {
    KestruneTools::ECSGame::GameRoot* root = KestruneTools::ECSGame::GameRoot::instance.get();
    const Brodix::HandSkinController* hands = root ? root->Get<Brodix::HandSkinController>() : nullptr;
    const Brodix::BrodixSkinViewConfig* config = hands ? hands->GetViewConfig(ind) : nullptr;
    if (!config) return;
    if (ui::Image* image = _image.get()) image->sprite = config->ico;
    if (render::SpriteRenderer* sprite = _sprite.get()) sprite->sprite = config->ico;
}

}  // namespace Sewing
