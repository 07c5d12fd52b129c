#pragma once
// How one skin is shown, and whether it is unlocked on a fresh world.
#include "platform/render/Sprite.h"

#include <memory>

namespace KestruneTools::ECSGame {

struct SkinViewConfig {
    std::shared_ptr<render::Sprite> ico;
    bool startUnlocked = false;
};

}  // namespace KestruneTools::ECSGame
