/*
 * Empties every static link, so no callback set earlier can still be called.
 */
#include "game/App/BrodixHalcyraLinks.h"

namespace Brodix {

void BrodixHalcyraLinks::Reset() {
    initWindows = {};
    updateToysCloset = {};
    showFaderNow = {};
    hideFader = {};
    setBonusSequence = {};
    tipItemIds = {};
}

}  // namespace Brodix
