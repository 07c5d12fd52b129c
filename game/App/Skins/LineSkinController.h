#pragma once
// The thread skins: the entity tagged LineSkin and the scene's configured lineSkins.
#include "game/App/LineSkin.h"
#include "game/App/Skins/BrodixSkinController.h"

namespace Brodix {

class LineSkinController : public BrodixSkinControllerT<LineSkin> {
public:
    std::vector<const BrodixSkinViewConfig*> viewConfigs() const override;
};

}  // namespace Brodix
