/*
 * Collects base-class pointers to the line skins held by the published configs; they point into
 * that vector, so they must not outlive its elements.
 */
#include "game/App/Skins/LineSkinController.h"

#include "game/App/Skins/BrodixSkinViewConfigs.h"

namespace Brodix {

std::vector<const BrodixSkinViewConfig*> LineSkinController::viewConfigs() const {
    std::vector<const BrodixSkinViewConfig*> out;
    if (const BrodixSkinViewConfigs* configs = BrodixSkinViewConfigs::instance())
        for (const auto& c : configs->lineSkins) out.push_back(&c);
    return out;
}

}  // namespace Brodix
