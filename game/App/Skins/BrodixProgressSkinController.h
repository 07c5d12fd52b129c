#pragma once
// The framework's progress skins with the game's percent per level. Without a progress-skins
// config in the scene it has no skins (the world still builds).
#include "toolkit/ECSGame/ProgressSkinController.h"

namespace Brodix {

class BrodixProgressSkinController : public KestruneTools::ECSGame::ProgressSkinController {
public:
    std::vector<const KestruneTools::ECSGame::SkinViewConfig*> viewConfigs() const override;
    // A uniform whole number from percentsPerLevelMin to percentsPerLevelMax, both included.
    int GetPercentsPerLevel() override;
};

}  // namespace Brodix
