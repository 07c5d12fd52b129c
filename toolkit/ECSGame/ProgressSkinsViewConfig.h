#pragma once
// The scene's progress skin configs, in skin order.
#include "toolkit/ECSGame/ProgressSkinViewConfig.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <vector>

namespace KestruneTools::ECSGame {

class ProgressSkinsViewConfig : public ComponentHasInstance<ProgressSkinsViewConfig> {
public:
    std::vector<ProgressSkinViewConfig> items;
};

}  // namespace KestruneTools::ECSGame
