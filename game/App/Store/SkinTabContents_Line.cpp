/*
 * Supplies the shared skin page with the line-skin controller, looked up on every call.
 */
#include "game/App/Store/SkinTabContents_Line.h"

#include "toolkit/ECSGame/Controller.h"

namespace Brodix {

BrodixSkinController* SkinTabContents_Line::SkinController() const {
    return KestruneTools::ECSGame::Controller::Get<LineSkinController>();
}

}  // namespace Brodix
