#pragma once
// The hand skins: the entity tagged HandSkin and the scene's configured handSkins.
#include "game/App/HandSkin.h"
#include "game/App/Skins/BrodixSkinController.h"

namespace Brodix {

class HandSkinController : public BrodixSkinControllerT<HandSkin> {
public:
    std::vector<const BrodixSkinViewConfig*> viewConfigs() const override;
};

}  // namespace Brodix
