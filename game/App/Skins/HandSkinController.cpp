/*
 * Collects pointers to the hand skins held by the published configs, in list order; they stay
 * valid only while that vector keeps its elements in place.
 */
#include "game/App/Skins/HandSkinController.h"

#include "game/App/Skins/BrodixSkinViewConfigs.h"

namespace Brodix {

std::vector<const BrodixSkinViewConfig*> HandSkinController::viewConfigs() const {
    std::vector<const BrodixSkinViewConfig*> out;
    if (const BrodixSkinViewConfigs* configs = BrodixSkinViewConfigs::instance())
        for (const auto& c : configs->handSkins) out.push_back(&c);
    return out;
}

}  // namespace Brodix
