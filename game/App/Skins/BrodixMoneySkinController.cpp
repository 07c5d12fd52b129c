#include "game/App/Skins/BrodixMoneySkinController.h"

#include "game/App/Skins/BrodixMoneySkinConfig.h"
#include "toolkit/ECSGame/MoneySkinsViewConfig.h"
#include "toolkit/core/Utils/MathUtils.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Brodix {

const BrodixMoneySkinConfig& BrodixMoneySkinConfig::Current() {
    if (const BrodixMoneySkinConfig* live = instance()) return *live;
    // Never destroyed: a component outlives no engine state at exit.
    static const BrodixMoneySkinConfig* const defaults = new BrodixMoneySkinConfig();
    return *defaults;
}

std::vector<const KestruneTools::ECSGame::SkinViewConfig*> BrodixMoneySkinController::viewConfigs() const {
    if (!KestruneTools::ECSGame::MoneySkinsViewConfig::instance()) return {};
    return MoneySkinController::viewConfigs();
}

void BrodixMoneySkinController::ActivateSkin(int ind) {
    MoneySkinController::ActivateSkin(ind);
    SkinActivated.Invoke(ind);
}

int BrodixMoneySkinController::GetSkinPrice(int unlockedSkinsCount) const {
    const BrodixMoneySkinConfig& c = BrodixMoneySkinConfig::Current();
    const float power = std::pow(static_cast<float>(c.priceMul), static_cast<float>(unlockedSkinsCount) - 1.0f);
    // The rounded power may not fit an int; the product is formed in double and held at the
    // int range, so a huge power never turns into a negative (free) price.
    const double price = static_cast<double>(c.priceBase) * KestruneTools::Utils::RoundHalfEven(power);
    if (std::isnan(price)) return INT_MAX;
    return static_cast<int>(std::clamp(price, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

}  // namespace Brodix
