/*
 * Looks the hand skin controller up through the game root on every call, giving null while there
 * is no root.
 */
#include "game/App/Skins/HandSkinSetter.h"

#include "game/App/Skins/HandSkinController.h"
#include "toolkit/ECSGame/GameRoot.h"

namespace Brodix {

HcUtils::ISkinController* HandSkinSetter::controller() const {
    KestruneTools::ECSGame::GameRoot* root = KestruneTools::ECSGame::GameRoot::instance.get();
    return root ? root->Get<HandSkinController>() : nullptr;
}

}  // namespace Brodix
