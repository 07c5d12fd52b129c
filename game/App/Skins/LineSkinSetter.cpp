/*
 * Looks the line skin controller up through the game root on every call, giving null while there
 * is no root.
 */
#include "game/App/Skins/LineSkinSetter.h"

#include "game/App/Skins/LineSkinController.h"
#include "toolkit/ECSGame/GameRoot.h"

namespace Brodix {

HcUtils::ISkinController* LineSkinSetter::controller() const {
    KestruneTools::ECSGame::GameRoot* root = KestruneTools::ECSGame::GameRoot::instance.get();
    return root ? root->Get<LineSkinController>() : nullptr;
}

}  // namespace Brodix
