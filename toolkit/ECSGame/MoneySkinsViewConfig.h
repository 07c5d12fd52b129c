#pragma once
// The scene's money skin configs, in skin order.
#include "toolkit/ECSGame/MoneySkinViewConfig.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <vector>

namespace KestruneTools::ECSGame {

class MoneySkinsViewConfig : public ComponentHasInstance<MoneySkinsViewConfig> {
public:
    std::vector<MoneySkinViewConfig> items;
};

}  // namespace KestruneTools::ECSGame
