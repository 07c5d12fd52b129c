#include "game/App/Skins/BrodixProgressSkinController.h"

#include "game/App/Skins/BrodixProgressSkinConfig.h"
#include "platform/base/Random.h"
#include "toolkit/ECSGame/ProgressSkinsViewConfig.h"

#include <climits>

namespace Brodix {

const BrodixProgressSkinConfig& BrodixProgressSkinConfig::Current() {
    if (const BrodixProgressSkinConfig* live = instance()) return *live;
    // Never destroyed: a component outlives no engine state at exit.
    static const BrodixProgressSkinConfig* const defaults = new BrodixProgressSkinConfig();
    return *defaults;
}

std::vector<const KestruneTools::ECSGame::SkinViewConfig*> BrodixProgressSkinController::viewConfigs() const {
    if (!viewConfig()) return {};
    return ProgressSkinController::viewConfigs();
}

int BrodixProgressSkinController::GetPercentsPerLevel() {
    const BrodixProgressSkinConfig& c = BrodixProgressSkinConfig::Current();
    // Range's upper bound is exclusive; at INT_MAX the bound cannot be raised by one.
    if (c.percentsPerLevelMax == INT_MAX) return engine::Random::Range(c.percentsPerLevelMin, INT_MAX);
    return engine::Random::Range(c.percentsPerLevelMin, c.percentsPerLevelMax + 1);
}

}  // namespace Brodix
