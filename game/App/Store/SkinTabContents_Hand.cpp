/*
 * Looks the hand-skin controller up afresh on each call, so no pointer is cached.
 */
#include "game/App/Store/SkinTabContents_Hand.h"

#include "toolkit/ECSGame/Controller.h"

namespace Brodix {

BrodixSkinController* SkinTabContents_Hand::SkinController() const {
    return KestruneTools::ECSGame::Controller::Get<HandSkinController>();
}

}  // namespace Brodix
