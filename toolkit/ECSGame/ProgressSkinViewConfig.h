#pragma once
#include "toolkit/ECSGame/SkinViewConfig.h"

namespace KestruneTools::ECSGame {

struct ProgressSkinViewConfig : SkinViewConfig {
    // Drawn over ico and filled by the progress.
    std::shared_ptr<render::Sprite> icoFilled;
};

}  // namespace KestruneTools::ECSGame
